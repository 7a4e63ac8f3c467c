-- Story dialogue. The speakers stand at the sides and leave the middle of the lane in view.
local kit = include "talkKit"

local FRAME_Y, SPEAKER_Y = 96, 140
-- Above the summon bar at its widest and the hero's pad.
local FLOOR_TOP = 150

-- `outward` is -1 on the left and 1 on the right. The speakers keep to their share of the window, so that the wider the
-- window, the more of the lane shows between them: at 4:3 they stand behind the frame's ends, at 2:1 further out.
local SPEAKER_SHARE, FACE_INWARD = 19, 122
local function speaker(side, outward, children)
    local share = outward < 0 and SPEAKER_SHARE or 100 - SPEAKER_SHARE
    return {
        kit.talkSprite { member = side .. "People", anchor = { 0.5, 0 }, at = { share .. "%", SPEAKER_Y }, children = children },
        kit.talkSprite { member = side .. "Face", at = { share .. "%" .. (outward < 0 and "+" or "-") .. FACE_INWARD, SPEAKER_Y + 236 } },
    }
end

local emote = { scale = { { 0, 0 }, { 0.3, 1, "backOut" } } }

return { class = "TalkLayer",
    -- The shade hangs on the first speaker, so that it too stays hidden while the camera pans. Below the frame it deepens
    -- into a floor as wide as the window that covers the summon bar and the hero's pad whole, at every width.
    speaker("left", -1, {
        kit.shade { opacity = 110, size = { 2000, 1000 }, at = { -500, -200 }, z = -1 },
        kit.shade { id = "floor", opacity = 255, size = { 2000, FLOOR_TOP + 10 }, at = { -500, -SPEAKER_Y - 10 }, z = -1 },
    }),
    speaker("right", 1),
    kit.talkSprite { member = "picView", at = { "50%", 390 } },
    kit.talkSprite { art = "bubble", member = "talkFrame", at = { "50%", FRAME_Y } },
    kit.speech { fontSize = 38, fit = 650, at = { "50%-330", FRAME_Y - 9 } },
    kit.talkSprite { art = "onward", member = "skipBtn", at = { "50%+346", 52 } },

    timelines = {
        line = { next = "wait", calls = { { 0.2, "standsWhole" } },
            talkFrame = { scale = { { 0, 0.97 }, { 0.2, 1, "backOut" } } },
            skipBtn = { opacity = { { 0.5, 0 }, { 0.7, 255 } } },
            leftFace = emote, rightFace = emote,
        },
        wait = { loop = true, skipBtn = { move = kit.swing({ 0, 0 }, { 7, 0 }, 0.8) } },
    },
}

-- The announcement of a new creature or building, or of the levels that a battle has opened. Those come as a list of
-- up to ten lines, which takes the place of the picture: set on a sheet between two rising arrows, as large as the
-- common list of one to five lines can be, and smaller only when it is longer.
local kit = include "resultKit"

local PICTURE, LIST = { "50%", 300 }, { "50%", 268 }
local LIST_WIDTH, LIST_HEIGHT, LIST_SCALE = 380, 250, 0.88
local SHINE_LENGTH = 4

local sparks = {}
local sparkNodes = kit.burst("spark", PICTURE, 190, 0.3, sparks)
local asList = { contentLabel = { at = { { 0, LIST } }, scale = { { 0, LIST_SCALE } } } }

local function arrows(x)
    return Node { id = "rising", at = { x, 268 }, scale = 0.8,
        kit.icon { icon = "glow", color = kit.AMBER, scale = 1.2 },
        kit.sprite { art = "levelsUp", at = { 0, -66 }, scale = 0.55 },
        kit.sprite { art = "levelsUp", scale = 0.9 },
    }
end

local function opening(sound, tracks)
    return kit.popIn(with(sparks, tracks, { length = 1, calls = { { 0, "sound:" .. sound } } }))
end

local GROW = { scale = { { 0.15, 0 }, { 0.55, 1, "backOut" } } }

return { class = "UnlockLayer",
    kit.shade(),
    kit.window { size = { 620, 490 }, at = { "50%", "50%-4" }, label = "titleLabel", titleWidth = 440,
        Node { member = "itemUpNode", at = PICTURE,
            kit.icon { icon = "rays", id = "rays", color = kit.AMBER, scale = 0.95 },
            Node { id = "rising", Sprite { member = "itemIcon", picture = kit.resultPicture "levelsUp", scale = 1.9 } },
        },
        Node { member = "attUpNode",
            kit.well { size = { LIST_WIDTH + 40, LIST_HEIGHT + 30 }, at = { 310, LIST[2] } },
            arrows(66), arrows(554),
        },
        sparkNodes,
        kit.ink { member = "contentLabel", fontSize = 36, at = { "50%", 154 }, fit = 530,
                  fitHeight = LIST_HEIGHT / LIST_SCALE },
        Menu { kit.button { handler = "onOk", text = "$unlockOk", size = { 220, 76 }, fontSize = 42, at = { "50%", 68 } } },
    },

    timelines = {
        ItemShow = opening("ui_unlock", { next = "shine", rising = GROW, rays = { rotation = { { 0, 0 }, { 1, 30 } } } }),
        attriShow = opening("ui_levelup", with(asList, { next = "rise", rising = GROW })),
        shine = {
            loop = true,
            rays = { rotation = { { 0, 0 }, { SHINE_LENGTH, 90 } } },
            rising = { move = kit.swing({ 0, 0 }, { 0, 6 }, SHINE_LENGTH, 2) },
        },
        rise = with(asList, { loop = true, rising = { move = kit.swing({ 0, 0 }, { 0, 14 }, 1.2) } }),
        -- The text goes at once, since its place depends on the timeline that ran before.
        close = kit.popOut { contentLabel = { visible = { { 0, false } } }, calls = { { 0.15, "onClose" } } },
    },
}

-- The pause screen: the goal, the stars as they stand, an offer, the sound switches and the ways out.
local kit = include "resultKit"

local stars, conditions = {}, {}
for i = 1, 3 do
    stars[i] = Sprite { member = "starSprite" .. i, picture = "texture/pause.pkg/pauseStarNor.png",
                        at = { kit.SUMMARY_X + (i - 2) * 80, i == 2 and 312 or 306 }, scale = i == 2 and 1.5 or 1.25,
                        rotation = (i - 2) * 12 }
    conditions[i] = kit.strip { at = { kit.SUMMARY_X, 164 - (i - 1) * 52 },
        kit.icon { icon = "star", scale = 0.6, at = { 26, "50%" } },
        kit.text { member = "conditionLabel" .. i, fontSize = 28, anchor = { 0, 0.5 }, at = { 50, "50%" }, fit = 330 },
        kit.heading { member = "resultLabel" .. i, fontSize = 30, anchor = { 1, 0.5 }, at = { "100%-18", "50%" }, fit = 64 },
    }
end

local BUTTON_Y = -46

return { class = "PauseLayer",
    kit.shade(),
    kit.board { id = "window", size = kit.BOARD, at = { "50%", "50%+30" }, cascade = true,
        kit.icon { icon = "corner", at = { 14, "100%-14" } },
        kit.ribbon { label = "topicLabel", width = 500, at = { "50%", "100%-4" } },
        stars,
        kit.card { size = { 470, 62 }, at = { kit.SUMMARY_X, 231 },
            Sprite { picture = "texture/Lobby.pkg/goalBadge.png", at = { 36, "50%" }, scale = 0.7 },
            kit.ink { member = "titleLabel", text = "$briefingGoal", color = kit.BAD, fontSize = 18, anchor = { 0, 0.5 }, at = { 72, 47 } },
            kit.ink { member = "contentLabel", fontSize = 30, anchor = { 0, 0.5 }, at = { 72, 24 }, fit = 384 },
        },
        conditions,
        kit.collection(function(i) return "requireSprite" .. i end),
        kit.offer { sound = false },
        Menu {
            kit.switch { handler = "onTurnMusic", icon = "music", ban = "musicBanSprite", at = { 38, BUTTON_Y } },
            kit.switch { handler = "onTurnEffect", icon = "sound", ban = "effectBanSprite", at = { 112, BUTTON_Y } },
            kit.button { handler = "onClickHall", text = "$resultMap", icon = "map", tone = "Wood", size = { 170, 72 }, at = { 262, BUTTON_Y } },
            kit.button { handler = "onClickRestart", text = "$pauseRestart", icon = "replay", tone = "Wood", size = { 200, 72 }, at = { 457, BUTTON_Y } },
            kit.button { handler = "onClickContinue", text = "$pauseContinue", icon = "play", size = { 240, 80 }, at = { 688, BUTTON_Y } },
            kit.closeButton { handler = "onClickX", sound = "ui_close" },
        },
    },

    timelines = { show = kit.popIn(), close = kit.popOut() },
}

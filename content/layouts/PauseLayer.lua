-- The pause screen: the goal, the stars as they stand, an offer, the sound switches and the ways out.
local kit = include "resultKit"

local stars, conditions = {}, {}
for i = 1, 3 do
    stars[i] = Sprite { member = "starSprite" .. i, picture = "texture/pause.pkg/pauseStarNor.png",
                        at = { kit.SUMMARY_WIDTH / 2 + (i - 2) * 76, i == 2 and 175 or 169 }, scale = i == 2 and 1.5 or 1.25,
                        rotation = (i - 2) * 12 }
    conditions[i] = kit.strip { at = { kit.SUMMARY_X, 163 - (i - 1) * 52 },
        kit.text { member = "conditionLabel" .. i, fontSize = 26, anchor = { 0, 0.5 }, at = { 50, "50%" }, fit = 300,
                   fitTogether = "conditions" },
        kit.heading { member = "resultLabel" .. i, fontSize = 30, anchor = { 1, 0.5 }, at = { "100%-18", "50%" }, fit = 52,
                      fitTogether = "progress" },
    }
end

local BUTTON_Y = -46
-- Taller than the result screen's board, for the goal's advice.
local BOARD_HEIGHT = 468

return { class = "PauseLayer",
    kit.shade { opacity = kit.SHADE },
    kit.board { id = "window", size = { kit.BOARD[1], BOARD_HEIGHT }, at = { "50%", "50%+30" }, cascade = true,
        kit.icon { icon = "corner", at = { 14, "100%-14" } },
        kit.ribbon { label = "topicLabel", width = 500, at = { "50%", "100%+2" } },
        -- The goal, with the advice that the stage's talks give, for a player who tapped past them.
        kit.card { size = { kit.SUMMARY_WIDTH, 222 }, at = { kit.SUMMARY_X, 308 },
            stars,
            kit.well { size = { "100%-20", 120 }, at = { "50%", 70 } },
            Sprite { picture = "texture/Lobby.pkg/goalBadge.png", at = { 38, 70 }, scale = 0.6 },
            kit.ink { member = "titleLabel", text = "$briefingGoal", color = kit.BAD, fontSize = 18, anchor = { 0, 0.5 }, at = { 70, 116 } },
            kit.ink { member = "contentLabel", fontSize = 22, anchor = { 0, 0.5 }, at = { 70, 62 }, align = "left", wrap = 356, fit = 356 },
        },
        conditions,
        kit.collection(function(i) return "requireSprite" .. i end),
        kit.offer { sound = false, top = BOARD_HEIGHT - 49, height = BOARD_HEIGHT - 84 },
        Menu {
            kit.switch { handler = "onTurnMusic", icon = "music", ban = "musicBanSprite", at = { 38, BUTTON_Y } },
            kit.switch { handler = "onTurnEffect", icon = "sound", ban = "effectBanSprite", at = { 112, BUTTON_Y } },
            kit.button { handler = "onClickHall", text = "$resultMap", icon = "map", fontSize = 32, tone = "Wood", size = { 170, 72 }, at = { 262, BUTTON_Y } },
            kit.button { handler = "onClickRestart", text = "$pauseRestart", icon = "replay", fontSize = 32, tone = "Wood", size = { 200, 72 }, at = { 457, BUTTON_Y } },
            kit.button { handler = "onClickContinue", text = "$pauseContinue", icon = "play", size = { 240, 80 }, at = { 688, BUTTON_Y } },
            kit.closeButton { handler = "onClickX", sound = "ui_close" },
        },
    },

    timelines = {
        show = kit.popIn { shade = { opacity = { { 0, 0 }, { 0.18, kit.SHADE } } }, calls = { { 0, "sound:ui_open" } } },
        close = kit.popOut { shade = { opacity = { { 0, kit.SHADE }, { 0.15, 0 } } } },
    },
}

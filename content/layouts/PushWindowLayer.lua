-- The briefing: a level's goal, its star conditions and the best result so far.
local kit = include "kit"

local stars, conditions = {}, {}
for i = 1, 3 do
    stars[i] = Sprite { member = "starSprite" .. i, picture = "texture/pause.pkg/pauseStarNor.png",
                        at = { 224 + (i - 1) * 76, i == 2 and 456 or 450 }, scale = i == 2 and 1.5 or 1.25,
                        rotation = (i - 2) * 12 }
    conditions[i] = kit.well { size = { 500, 42 }, at = { "50%", 228 - (i - 1) * 48 },
        -- Lit when the best result so far earned it.
        kit.icon { icon = "star", member = "conditionMark" .. i, scale = 0.65, at = { 28, "50%" } },
        kit.ink { member = "conditionLabel" .. i, fontSize = 28, anchor = { 0, 0.5 }, at = { 54, "50%" }, fit = 430,
                  fitTogether = "conditions" },
        kit.ink { member = "resultLabel" .. i, visible = false },
    }
end

-- Collected items stand on both sides of the start button. An empty place is a clear picture.
local items = {}
for i, x in ipairs { 66, 112, 158, 442, 488, 534 } do
    items[i] = Sprite { member = "requireSprite" .. i, picture = "texture/pause.pkg/notRequire.png", at = { x, 72 } }
end

-- The class hides the difficulty tabs with their marks, so they have no looks.
local tabs = {
    MenuItem { member = "menuEasy", handler = "onClickEasy", Sprite { member = "easyStar", picture = kit.picture "star" } },
    MenuItem { member = "menuNormal", handler = "onClickNormal", Sprite { member = "normalLock", picture = kit.picture "lock" } },
    MenuItem { member = "menuDifficult", handler = "onClickDifficult", Sprite { member = "difficultLock", picture = kit.picture "lock" } },
}

return { class = "PushWindowLayer",
    kit.shade(),
    kit.window { size = { 600, 554 }, label = "topicLabel", titleWidth = 470,
        stars,
        -- The goal, and the advice that the stage's talks give, to be read again before choosing an army. The text hangs
        -- from below the heading across the card's width, so that four lines keep their gap and few words stand alone.
        kit.card { size = { 500, 146 }, at = { "50%", 336 },
            Sprite { picture = "texture/Lobby.pkg/goalBadge.png", at = { 34, 122 }, scale = 0.42 },
            kit.ink { member = "titleLabel", text = "$briefingGoal", color = kit.BAD, fontSize = 22, anchor = { 0, 0.5 }, at = { 58, 123 } },
            kit.ink { member = "contentLabel", fontSize = 25, anchor = { 0, 1 }, at = { 22, 105 }, align = "left", wrap = 456, fit = 456 },
        },
        conditions,
        items,
        Menu { member = "m_pMenu",
            tabs,
            kit.button { member = "m_pFightBtn", handler = "onStartFight", text = "$briefingStart", size = { 220, 72 }, fontSize = 44, at = { "50%", 66 } },
            kit.closeButton { handler = "onClickX", sound = "ui_close" },
        },
    },

    timelines = {
        show = kit.popIn(),
        close = kit.popOut(),
    },
}

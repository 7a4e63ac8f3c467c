-- The announcement of a new creature or building, or of the levels that a battle has opened.
local kit = include "resultKit"

local HERO = { "50%", 318 }
local SHINE_LENGTH = 4

local sparks = {}
local sparkNodes = kit.burst("spark", HERO, 170, 0.3, sparks)

local function opening(sound)
    return kit.popIn(with(sparks, {
        length = 1, next = "shine",
        rays = { rotation = { { 0, 0 }, { 1, 30 } } },
        hero = { scale = { { 0.15, 0 }, { 0.55, 1, "backOut" } } },
        calls = { { 0, "sound:" .. sound } },
    }))
end

return { class = "UnlockLayer",
    kit.shade(),
    kit.window { size = { 600, 500 }, at = { "50%", "50%-10" }, label = "titleLabel", titleWidth = 440,
        kit.icon { icon = "rays", id = "rays", color = kit.AMBER, at = HERO, scale = 0.85 },
        Node { id = "hero", at = HERO,
            Node { member = "itemUpNode", Sprite { member = "itemIcon", picture = kit.resultPicture "levelsUp", scale = 1.7 } },
            Node { member = "attUpNode",
                kit.sprite { art = "levelsUp", at = { -74, -12 }, scale = 0.65 },
                kit.sprite { art = "levelsUp", at = { 74, -12 }, scale = 0.65 },
                kit.sprite { art = "levelsUp", scale = 1.2 },
            },
        },
        sparkNodes,
        kit.ink { member = "contentLabel", fontSize = 28, at = { "50%", 168 }, wrap = 500 },
        Menu { kit.button { handler = "onOk", text = "$unlockOk", size = { 220, 76 }, fontSize = 42, at = { "50%", 54 } } },
    },

    timelines = {
        ItemShow = opening "ui_unlock",
        attriShow = opening "ui_levelup",
        shine = {
            loop = true,
            rays = { rotation = { { 0, 0 }, { SHINE_LENGTH, 90 } } },
            hero = { move = kit.swing({ 0, 0 }, { 0, 6 }, SHINE_LENGTH, 2) },
        },
        close = kit.popOut { calls = { { 0.15, "onClose" } } },
    },
}

-- The summon bar, laid out 960 wide. It leaves the lower right corner to the hero's pad.
local kit = include "battleKit"

-- The slots take their touches through the bar: a menu over them would swallow the summon.
local slots = {}
for index = 0, 5 do
    slots[index + 1] = kit.sprite { art = "slotTile", member = "monster:" .. index, at = { 232 + 100 * index, 58 }, visible = false,
        kit.price { label = "res:" .. index, y = 13 },
        kit.sprite { art = "slotLevel", member = "triangle:" .. index, at = { 14, 82 } },
        kit.heading { member = "lv:" .. index, fontSize = 27, at = { 14, 83 } },
    }
end

local SHOWN, FOLDED = { 0, 0 }, { 0, -140 }

return { class = "MonsterBar", at = { 0, 16 }, size = { 960, 84 },
    kit.sprite { art = "barShelf", member = "background", anchor = 0, at = { 0, -18 }, scale = 0.9, children = slots },
    kit.sprite { art = "barSap", member = "goldIcon", at = { 42, 35 }, scale = 0.85 },
    kit.heading { member = "resourcesLabel", color = kit.AMBER, fontSize = 46, fit = 84, at = { 108, 45 } },
    kit.heading { member = "resourcesLimitLabel", fontSize = 26, fit = 84, at = { 108, 16 } },
    kit.sprite { art = "barClock", member = "clockIcon", at = { 152, 72 }, scale = 0.8 },
    kit.sprite { art = "autoPick", member = "autoPickSp", at = { 60, 12 }, scale = 0.7, visible = false },

    timelines = {
        fly_out = { root = { move = { { 0, FOLDED }, { 0.35, SHOWN, "cubicOut" } } } },
        fly_in = { root = { move = { { 0, SHOWN }, { 0.25, FOLDED, "cubicIn" } } } },
        resAdd = {
            goldIcon = { scale = { { 0, 0.85 }, { 0.08, 1.1, "quadOut" }, { 0.3, 0.85, "backOut" } } },
            resourcesLabel = { scale = { { 0, 1 }, { 0.08, 1.2, "quadOut" }, { 0.25, 1 } } },
        },
    },
}

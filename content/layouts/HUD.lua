-- The strip along the top of a battle, laid out 960 wide. The tower icons hang below its middle, so the beam is slim.
local kit = include "battleKit"

local ROW, GOAL_ROW = 81, 36
local RADAR_X, RADAR_Y = 160, 16

-- `outward` is -1 left of the radar and 1 right of it.
local function campHealth(side, outward)
    local at = { RADAR_X + outward * 252, RADAR_Y }
    return {
        kit.sprite { art = "healthTrough", at = at },
        kit.sprite { art = "healthNone", member = side .. "Hp", at = at },
        kit.sprite { art = side .. "Emblem", at = { RADAR_X + outward * 182, RADAR_Y - 2 }, z = 1 },
    }
end

-- Both sides may count the same kind of thing, so each counter also wears its side's emblem from the health bars.
local function goal(side, x, y, color)
    return {
        kit.sprite { art = "winKill", member = side .. "GoalIcon", at = { x, y }, visible = false,
            kit.pill { size = { 142, 36 }, anchor = { 0, 0.5 }, at = { 16, "50%" }, z = -1 },
            kit.sprite { art = side .. "Emblem", at = { 140, "50%" }, scale = 0.62 },
        },
        kit.heading {
            member = side .. "GoalLabel", color = color, fontSize = 30, fit = 78, at = { x + 62, y }, visible = false,
        },
    }
end

-- It rests before the end, because the health bars follow a frame late.
local shake = { move = { { 0, { 0, 0 } }, { 0.04, { -3, 2 } }, { 0.09, { 3, -2 } }, { 0.14, { -2, -1 } }, { 0.2, { 0, 0 } } } }

return { class = "HUD", size = { 960, 100 },
    properties = { viewBoxOrgX = RADAR_X, viewBoxOrgY = RADAR_Y, iconYRange = 14 },
    ColorLayer { member = "bkg", size = { 960, 100 }, opacity = 0 },
    kit.sprite { art = "stripBeam", anchor = { 0.5, 1 }, at = { 480, 103 } },
    kit.sprite { art = "radarRim", member = "vbBkg", at = { 480, ROW + 1 } },
    kit.sprite { art = "radar", member = "radarBkg", at = { 480, ROW + 1 },
        kit.sprite { art = "radarView", member = "viewBox", at = { RADAR_X, RADAR_Y } },
        campHealth("our", -1),
        campHealth("enemy", 1),
    },

    kit.pill { size = { 116, 36 }, anchor = { 0, 0.5 }, at = { 24, ROW - 3 } },
    kit.icon { icon = "clock", at = { 30, ROW - 3 }, scale = 1.1 },
    kit.heading { member = "timeLabel", fontSize = 32, fit = 80, anchor = { 0, 0.5 }, at = { 53, ROW - 3 }, visible = false },
    kit.sprite { art = "endlessBattle", member = "battleIcon", anchor = { 0, 0.5 }, at = { 6, ROW - 3 } },
    -- Both goals hang at the left end, so that the tower icons' row can run on past its fifth place on the right.
    goal("our", 30, GOAL_ROW, "#d6f59a"),
    goal("enemy", 30, GOAL_ROW - 42, "#ffab96"),

    kit.sprite { art = "gemPlate", member = "diamondBkg", at = { 858, ROW - 1 },
        kit.icon { icon = "gem", member = "diamondIcon", at = { 13, "50%" }, scale = 0.8 },
        kit.heading { member = "diamondLabel", color = kit.GEM, fontSize = 28, fit = 56, at = { 57, "50%" } },
        kit.sprite { art = "autoPick", member = "autoPickSp", at = { 24, 4 }, scale = 0.6, visible = false },
    },
    Menu { kit.roundButton { icon = "pause", handler = "onPauseUp", at = { 931, 71 }, scale = 0.8 } },

    timelines = { hit = { ourHp = shake, enemyHp = shake, calls = { { 0.42, "hitAnimEnd" } } } },
}

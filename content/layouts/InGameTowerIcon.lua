-- A trap's button. The root is its hit box, and lies off the screen until the battle gives it a place.
local kit = include "battleKit"

local X, Y = 62, 58

local function arrow(name, x, y, rotation)
    return kit.sprite { art = "towerArrow", member = name, at = { X + x, Y + y }, rotation = rotation, visible = false, z = 2 }
end

-- A tap also calls on traps that work by themselves, and nothing would ever end a loop on those.
local CALL, BEATS = 3, 5

local function nudge(x, y)
    return { visible = { { 0, true }, { CALL, false } }, move = kit.swing({ 0, 0 }, { x, y }, CALL, BEATS) }
end

return { class = "InGameTowerIcon", at = { -1000, -1000 }, size = { 124, 116 }, scale = 0.8,
    kit.sprite { art = "towerHalo", id = "halo", at = { X, Y }, opacity = 0 },
    kit.sprite { art = "slotTile", at = { X, Y } },
    kit.sprite { art = "skillLock", member = "lightPick", at = { X, Y } },
    kit.sprite { art = "towerRim", at = { X, Y }, z = 1 },
    arrow("trangleL", -58, 0, 90), arrow("trangleR", 58, 0, -90), arrow("trangleD", 0, -58, 0),

    timelines = {
        -- Nothing marks the end of a charge but the vanishing sector, so this look must suit a full trap too.
        charging = { halo = { opacity = { { 0, 0 } } } },
        ready = { halo = { opacity = { { 0, 255 }, { 0.8, 0, "quadIn" } } } },
        readyToAttack = {
            halo = { opacity = { { 0, 255 }, { CALL - 0.4, 255 }, { CALL, 0 } } },
            trangleL = nudge(6, 0), trangleR = nudge(-6, 0), trangleD = nudge(0, 6),
        },
    },
}

-- A trap's button. The root is its hit box. The battle slides the first five into the row below the strip; the rest
-- stay where the root stands: one more place at the row's right end, clear of the camps, the goals and the stars.
local kit = include "battleKit"

local X, Y = 62, 58

local function arrow(name, x, y, rotation)
    return kit.sprite { art = "towerArrow", member = name, at = { X + x, Y + y }, rotation = rotation, visible = false, z = 2 }
end

-- A tap plays this on every charged trap, also on those that act by themselves: it answers the tap and says the
-- trap is charged, and is over before the finger reaches the lane, so it never reads as a trap held for aiming.
local NOD = 0.5

return { class = "InGameTowerIcon", at = { "50%+250", 500 }, size = { 124, 116 }, scale = 0.8,
    kit.sprite { art = "towerHalo", id = "halo", at = { X, Y }, opacity = 0 },
    kit.sprite { art = "slotTile", id = "face", at = { X, Y } },
    kit.sprite { art = "skillLock", member = "lightPick", id = "face", at = { X, Y } },
    kit.sprite { art = "towerRim", id = "face", at = { X, Y }, z = 1 },
    arrow("trangleL", -58, 0, 90), arrow("trangleR", 58, 0, -90), arrow("trangleD", 0, -58, 0),

    timelines = {
        -- Nothing marks the end of a charge but the vanishing sector, so this look must suit a full trap too.
        charging = { halo = { opacity = { { 0, 0 } } } },
        ready = { halo = { opacity = { { 0, 255 }, { 0.8, 0, "quadIn" } } } },
        readyToAttack = {
            halo = { opacity = { { 0, 255 }, { NOD, 0, "quadIn" } } },
            face = { scale = { { 0, 1 }, { 0.08, 1.12, "quadOut" }, { NOD, 1, "backOut" } } },
        },
    },
}

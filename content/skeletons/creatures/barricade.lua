-- A unit that only stands in the way, so most of what a unit can play leaves it still.
local SUNK = { body = { sx = 0.6, sy = 0 }, footing = { scale = 0 } }
local SCATTERED = { body = { y = -2, sy = 0.6 }, rear = -78, high = { x = -6, turn = -104 }, low = 40 }

local function still(length) return { length = length, loop = true, body = { turn = 0 } } end
local jolt = { pose(0), pose(0.06, "out", { body = -7, low = -6 }), pose(0.35, "backOut") }

return {
    sounds = { spawn = "build", fallSerious_down = "hit_wood" },
    clips = {
        stand = still(1), walk = still(1), run = still(1), attack = { pose(0), pose(1) },
        injuryMinor = jolt, fallMinor_down = jolt, fallMinor_getUp = { pose(0), pose(0.8) },
        fallSerious_down = { pose(0), pose(0.1, "out", { body = { y = -6 }, rear = -14, high = -20, low = 8 }), pose(0.4, "in", SCATTERED) },
        fallSerious_getUp = { pose(0, nil, SCATTERED), pose(1, "backOut") },
        spawn = { pose(0, nil, SUNK), pose(0.2, "out", { body = { sx = 0.9, sy = 1.25 }, high = -14, low = -30, rear = 18 }), pose(0.6, "backOut") },
    },
}

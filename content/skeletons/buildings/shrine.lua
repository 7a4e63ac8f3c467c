-- A strong point plays a unit's clips: "walk" while it is open, "attack" as it takes a unit in, and "stand" once it is full.
-- "stand" repeats, so it is made longer than what is left of the battle, and its fanfare is heard once.
local SEALED = { seal = { alpha = 1 }, lit = { alpha = 1 }, keystone = { scale = 1.25 } }

return {
    rig = "effect", upon = "building",
    sounds = { attack = "teleport", stand = "capture" },
    clips = {
        walk = { length = 3, loop = true, swirl = { turn = spin(3) }, glow = { scale = wave(0.12, 1.5, 0, 1) }, lit = { alpha = wave(0.3, 3, 0.75, 0.3) } },
        attack = {
            pose(0), pose(0.15, "out", { base = { sx = 1.03, sy = 1.04 }, glow = { scale = 2 }, lit = { alpha = 1 }, keystone = { scale = 1.4 } }), pose(1),
            swirl = { turn = spin(0.5) },
        },
        stand = { loop = true, pose(0), pose(0.3, "out", SEALED, { glow = { scale = 2.6 } }), pose(1.2, nil, SEALED), pose(60, nil, SEALED) },
    },
    bursts = {
        { of = "twinkle", clip = "walk", count = 5, at = { 0, -20 }, scatter = { 36, 10 }, angle = { -95, -85 }, reach = { 60, 90 }, life = 1.8, size = { 0.9, 0.3 } },
        { of = "twinkle", clip = "attack", count = 9, at = { 0, -62 }, reach = { 60, 100 }, life = 0.7, size = { 1.4, 0.4 }, spin = 180 },
    },
}

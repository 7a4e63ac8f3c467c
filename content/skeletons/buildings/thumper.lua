-- A root that swings a boulder down onto the lane, and is slow to lift it again.
local RAISED, DOWN = { limb = -14, forearm = -24 }, { limb = 66, forearm = 66 }
local GROUND = { 30, 50 }

return {
    rig = "effect", upon = "building",
    sounds = { hit = "thud" },
    clips = {
        hit = {
            cue = 0.5,
            pose(0), pose(0.36, "out", RAISED), pose(0.5, "in", DOWN), pose(0.62, "out", { limb = 60, forearm = 62 }), pose(0.74, "in", DOWN), pose(1, nil, DOWN),
            shock = { scale = { { 0.5, 0.4 }, { 0.9, 2.3, "out" } }, alpha = { { 0.48, 0 }, { 0.5, 0.9 }, { 0.9, 0 } } },
        },
        cooldown = {
            loop = true,
            pose(0, nil, DOWN), pose(0.3, nil, DOWN), pose(1.2, nil, { limb = 20, forearm = 70 }), pose(1.5, nil, { limb = 22, forearm = 74 }), pose(2.6, "backOut"), pose(6),
        },
    },
    extra = { inactive = { limb = { turn = wave(2) }, forearm = { turn = wave(4, nil, 0.8) } } },
    bursts = {
        { of = "dust", clip = "hit", count = 3, at = GROUND, start = 0.5, angle = { -20, 0 }, reach = { 40, 80 }, life = 0.5, size = { 0.7, 1.3 }, tint = "#e6d3ae" },
        { of = "dust", clip = "hit", count = 3, at = GROUND, start = 0.5, angle = { -180, -160 }, reach = { 50, 120 }, life = 0.5, size = { 0.7, 1.3 }, tint = "#e6d3ae" },
        { of = "clod", clip = "hit", count = 6, at = GROUND, start = 0.5, angle = { -155, -25 }, reach = { 70, 110 }, fall = 70, life = 0.5, size = { 1.3, 1 }, spin = 400 },
    },
}

-- The comb is the bone that the strike follows. It lands as the strike begins, and the next one grows during the rest.
local LANDED = { drop = { y = 100, turn = 20 } }
local GONE = { drop = { y = -16, scale = 0.3, alpha = 0 } }

local function circling(reach, period, phase)
    local heading = wave(4, period, phase + 0.25)
    return {
        x = wave(reach, period, phase, 14), y = wave(16, period / 2, phase * 3, -84),
        sx = function(...) return math.max(-1, math.min(1, heading(...))) end,
    }
end

return {
    rig = "effect", upon = "building",
    copies = { { "secondHornet", of = "hornet", size = 0.85 } },
    sounds = { hit = "splat" },
    clips = {
        hit = {
            cue = 0.4,
            pose(0), pose(0.14, "out", { hive = { sx = 1.14, sy = 0.88 }, drop = { y = -8 } }), pose(0.24, "in", { hive = { sx = 0.9, sy = 1.12 }, drop = { y = 18 } }),
            pose(0.4, "linear", LANDED), pose(0.5, "out", { drop = { y = 104, turn = 20, sx = 1.25, sy = 0.75 } }), pose(1, nil, LANDED),
            pose(1.3, nil, { drop = { y = 108, turn = 20, sy = 0.5, alpha = 0 } }),
            puddle = { scale = { { 0.4, 0.3 }, { 0.65, 1, "out" } }, alpha = { { 0.38, 0 }, { 0.42, 1 }, { 1, 1 }, { 1.3, 0 } } },
        },
        cooldown = { loop = true, pose(0, nil, GONE), pose(0.3, nil, GONE, { drop = { y = -16, scale = 0.3 } }), pose(3.4), pose(6) },
    },
    extra = {
        all = { hornet = circling(46, 3, 0), secondHornet = circling(38, 1.5, 0.4) },
        inactive = { hive = { turn = wave(2.5) }, drop = { x = wave(-3) }, leaves = { turn = wave(2, nil, 0.3) }, nestling = { turn = wave(5, nil, 0.5) } },
    },
    bursts = { { of = "splash", clip = "hit", count = 7, at = { 14, 42 }, start = 0.4, angle = { -165, -15 }, reach = { 50, 90 }, fall = 50, life = 0.5, size = { 1.2, 0.7 } } },
}

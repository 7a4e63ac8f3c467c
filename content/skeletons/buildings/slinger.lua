-- A sling beam with a stone for a counterweight, which stays hanging as the beam turns.
local function beam(turn) return { arm = turn, weight = -turn } end
local EMPTY = { seed = { scale = 0 } }
local IDLE = { arm = { turn = wave(1.5) }, weight = { turn = wave(4, nil, 0.3) } }

return {
    rig = "building",
    sounds = { hit = "throw" },
    clips = {
        hit = {
            cue = 0.3,
            pose(0), pose(0.2, "out", beam(-26), { base = { sy = 0.96 } }), pose(0.29, "in", beam(66)),
            pose(0.3, "linear", beam(76), EMPTY, { base = { sy = 1.03 } }), pose(0.38, "out", beam(98), EMPTY), pose(0.7, "smooth", beam(60), EMPTY),
        },
        cooldown = { loop = true, pose(0, nil, beam(60), EMPTY), pose(0.5, "backOut", EMPTY), pose(0.75, "backOut"), pose(3) },
    },
    extra = { inactive = IDLE, all = { flag = { sx = wave(0.08, 0.75, 0, 0.95) } } },
}

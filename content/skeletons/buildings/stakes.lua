-- The Stake Yard. Its axe chops by itself while a barricade is being placed; the lantern calls the Shades.
local LIFTED = { axe = { turn = 55, y = -10 } }

return {
    rig = "building",
    clips = {
        ready = { loop = true, sounds = { { 0.5, "hit_wood" } }, pose(0), pose(0.38, "out", LIFTED), pose(0.5, "in", { rack = { sy = 1.04 } }), pose(0.8) },
        hit = { pose(0), pose(0.25, "out", { glow = { scale = 3.2 }, lantern = { scale = 1.25, turn = -14 } }), pose(0.6, nil, { glow = { scale = 2 }, lantern = 10 }), pose(1) },
    },
    extra = {
        inactive = { lantern = { turn = wave(6) }, glow = { scale = wave(0.2, 1.5, 0, 1) } },
        all = { flag = { sx = wave(0.08, 0.75, 0, 0.95) } },
    },
}

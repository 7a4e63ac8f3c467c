-- The enemy's gun, drawn facing the player.
local AIMED = { mount = 6, eyes = "fierce" }

return {
    rig = "effect", upon = "building", states = { "cooldown" },
    sounds = { hit = "cannon" },
    clips = {
        hit = {
            cue = 0.3,
            pose(0, nil, { eyes = "fierce" }), pose(0.28, "out", AIMED, { barrel = { x = -4, y = -3 } }),
            pose(0.35, "out", AIMED, { barrel = { x = 14, y = 10 }, dome = 5, base = { sy = 0.94 } }), pose(0.7, "backOut"),
            flash = { alpha = { { 0.27, 0 }, { 0.3, 1 }, { 0.45, 0 } }, scale = { { 0.27, 0.6 }, { 0.45, 1.6, "out" } } },
        },
    },
    extra = { inactive = { mount = { turn = wave(4) } }, cooldown = { cog = { turn = spin(3) } } },
    bursts = { { of = "smoke", clip = "hit", count = 4, at = { -62, -130 }, start = 0.3, angle = { -190, -90 }, reach = { 20, 44 }, life = 0.4, size = { 0.6, 1.1 }, tint = "#b4aeb0" } },
}

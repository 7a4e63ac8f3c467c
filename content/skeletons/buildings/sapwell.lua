return {
    rig = "effect", upon = "building",
    extra = {
        inactive = {
            bucket = { turn = wave(8, 1.5) }, crank = { sy = wave(1, 1.5, 0.25) }, glow = { alpha = wave(0.3, 1.5, 0, 0.7) },
            lantern = { turn = wave(6, 3) },
        },
    },
    bursts = { { of = "twinkle", clip = "inactive", count = 3, at = { 0, -40 }, scatter = { 26, 2 }, angle = { -100, -80 }, reach = { 20, 34 }, life = 1.2, size = { 0.9, 0.4 } } },
}

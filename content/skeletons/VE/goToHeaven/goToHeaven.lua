-- What is left of the fallen floats away.
return { rig = "effect", art = "particles", parts = { "spirit" },
    clips = { show = { length = 1.2, spirit = {
        y = { { 0, -16 }, { 1.2, -130 } }, x = wave(6, 0.6), turn = wave(8, 0.6, 0.25),
        scale = { { 0, 0.3 }, { 0.3, 1, "backOut" } }, alpha = { { 0, 0 }, { 0.2, 0.85 }, { 0.7, 0.75 }, { 1.2, 0 } },
    } } },
    bursts = { { of = "puff", count = 4, at = { 0, -8 }, angle = { -180, 0 }, reach = { 16, 28 }, size = { 0.5, 0.8 } } },
}

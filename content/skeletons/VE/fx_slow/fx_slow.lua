-- Honey underfoot.
return { art = "particles", parts = { "honey" },
    clips = { loop = { length = 1, loop = true, honey = { alpha = 0.9, sx = wave(0.07, 1, 0, 1), sy = wave(0.1, 1, 0.5, 1) } } },
}

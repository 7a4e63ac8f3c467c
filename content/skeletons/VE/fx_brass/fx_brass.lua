-- A brass ring glints under a machine that the stage's task names.
return { rig = "effect", art = "particles", parts = { "groundRing" },
    clips = { loop = { length = 1.6, loop = true, groundRing = { tint = "#ffc03a", alpha = wave(0.1, 1.6, 0, 0.9), scale = wave(0.04, 1.6, 0, 0.85) } } },
    bursts = { { of = "twinkle", clip = "loop", count = 2, scatter = { 34, 6 }, angle = { -90, -90 }, reach = { 24, 44 }, life = 0.9, size = { 0.9, 0.3 }, tint = "#ffd970" } },
}

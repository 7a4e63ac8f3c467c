-- Moonlight lifts a strengthened unit.
return { rig = "effect", art = "particles", parts = { "groundRing" },
    clips = { loop = { length = 1, loop = true, groundRing = { tint = "#b5dcff", alpha = wave(0.2, 1, 0, 0.7), scale = wave(0.05, 1, 0, 0.7) } } },
    bursts = { { of = "chevron", clip = "loop", count = 3, scatter = { 28, 0 }, angle = { -90, -90 }, reach = { 50, 70 }, life = 0.8, size = { 1, 0.7 } } },
}

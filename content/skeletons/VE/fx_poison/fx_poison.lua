-- Bubbles over a poisoned head.
return { rig = "burst", art = "particles", parts = {},
    lengths = { loop = 1.2 },
    bursts = { { of = "bubble", clip = "loop", count = 4, at = { 0, 16 }, scatter = { 16, 4 }, angle = { -100, -80 }, reach = { 24, 34 }, life = 0.9, size = { 0.5, 1.1 } } },
}

-- Slow healing.
return { rig = "burst", art = "particles", parts = {},
    lengths = { loop = 1.4 },
    bursts = { { of = "plus", clip = "loop", count = 3, scatter = { 22, 12 }, angle = { -92, -88 }, reach = { 34, 46 }, life = 1.1, size = { 1, 0.7 } } },
}

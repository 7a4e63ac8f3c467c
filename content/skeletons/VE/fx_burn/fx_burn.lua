-- Flames lick a burning unit.
return { rig = "burst", art = "particles", parts = {},
    lengths = { loop = 0.7 },
    bursts = { { of = "flame", clip = "loop", count = 5, at = { 0, 8 }, scatter = { 18, 14 }, angle = { -96, -84 }, reach = { 26, 40 }, life = 0.6, size = { 1.2, 0.4 } } },
}

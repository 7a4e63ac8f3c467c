-- A mind rewired.
return { rig = "burst", art = "particles", parts = {},
    lengths = { loop = 0.6 },
    bursts = { { of = "jag", clip = "loop", count = 3, at = { 0, 8 }, angle = { -160, -20 }, reach = { 14, 22 }, life = 0.4, size = { 1.2, 0.8 }, spin = 40 } },
}

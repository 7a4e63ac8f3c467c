-- Something bursts out of the ground.
return { rig = "burst", art = "particles", parts = {},
    lengths = { show = 0.6 }, sounds = { show = "steam" },
    flashes = { { of = "groundRing", life = 0.4, size = { 0.3, 1.3 } } },
    bursts = {
        { of = "puff", count = 8, at = { 0, -14 }, angle = { -185, 5 }, reach = { 24, 58 }, life = 0.6, size = { 1, 1.5 } },
        { of = "clod", count = 5, angle = { -140, -40 }, reach = { 60, 90 }, fall = 70, life = 0.5, size = { 1.1, 0.9 }, spin = 400 },
    },
}

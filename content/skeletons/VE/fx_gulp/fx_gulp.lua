-- Only crumbs are left.
return { rig = "burst", art = "particles", parts = {},
    lengths = { show = 0.6 }, sounds = { show = "gulp" },
    flashes = { { of = "ring", at = { 0, -44 }, life = 0.3, size = { 1.8, 0.3 }, tint = "#d6f5a0" } },
    bursts = { { of = "nut", count = 5, at = { 0, -50 }, angle = { -140, -40 }, reach = { 44, 70 }, start = 0.1, fall = 70, life = 0.5, size = { 1.1, 0.9 }, spin = 500 } },
}

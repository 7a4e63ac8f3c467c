-- A forest blow knocks nuts and bolts loose.
return { rig = "burst", art = "particles", parts = {},
    lengths = { hit = 0.4, block = 0.35 }, sounds = { hit = "hit_metal", block = "block" },
    flashes = {
        { of = "pow", clip = "hit", life = 0.18, size = { 0.4, 0.85 } },
        { of = "guard", clip = "block", life = 0.35, size = { 0.7, 1.1 } },
    },
    bursts = { { of = "nut", clip = "hit", count = 3, angle = { -150, -30 }, reach = { 28, 44 }, fall = 34, size = { 1, 0.8 }, spin = 400 } },
}

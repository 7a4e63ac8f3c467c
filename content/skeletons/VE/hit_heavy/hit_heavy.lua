-- A blow that throws.
return { rig = "burst", art = "particles", parts = {},
    lengths = { hit = 0.4, block = 0.35 }, sounds = { hit = "hit_heavy", block = "block" },
    flashes = {
        { of = "pow", clip = "hit", life = 0.18, size = { 0.4, 1.5 } },
        { of = "ring", clip = "hit", life = 0.28, size = { 0.3, 1.3 } },
        { of = "guard", clip = "block", life = 0.35, size = { 0.7, 1.1 } },
    },
    bursts = { { of = "streak", clip = "hit", count = 8, reach = { 44, 62 }, life = 0.3, size = { 1.5, 0.5 }, aligned = true, tint = "#fff3a6" } },
}

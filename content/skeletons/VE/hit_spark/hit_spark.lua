-- A clockwork blow sends leaves flying.
return { rig = "burst", art = "particles", parts = {},
    lengths = { hit = 0.4, block = 0.35 }, sounds = { hit = "hit_wood", block = "block" },
    flashes = {
        { of = "pow", clip = "hit", life = 0.18, size = { 0.4, 0.85 } },
        { of = "guard", clip = "block", life = 0.35, size = { 0.7, 1.1 } },
    },
    bursts = { { of = "leaf", clip = "hit", count = 3, angle = { -160, -20 }, reach = { 26, 42 }, fall = 22, size = { 1, 0.8 }, spin = 300 } },
}

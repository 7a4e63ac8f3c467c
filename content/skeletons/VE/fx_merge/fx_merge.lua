-- Two become one in a cloud of spores.
return { rig = "burst", art = "particles", parts = {},
    lengths = { show = 0.8 }, sounds = { show = "merge" },
    flashes = { { of = "halo", at = { 0, -50 }, life = 0.5, size = { 1, 4 }, tint = "#d9a8ff" }, { of = "ring", at = { 0, -50 }, life = 0.45, size = { 2.4, 0.4 }, tint = "#f0d8ff" } },
    bursts = {
        { of = "puff", count = 9, at = { 0, -45 }, reach = { 36, 64 }, start = 0.15, life = 0.6, size = { 1, 1.6 }, tint = "#e5c6ff" },
        { of = "twinkle", count = 7, at = { 0, -50 }, reach = { 60, 95 }, start = 0.2, life = 0.6, size = { 1.4, 0.4 }, spin = 180 },
    },
}

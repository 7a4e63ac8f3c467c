-- A ward goes up.
return { rig = "burst", art = "particles", parts = {},
    lengths = { show = 0.8 }, sounds = { show = "shield" },
    flashes = { { of = "ward", life = 0.8, size = { 0.7, 1.15 } }, { of = "groundRing", life = 0.4, size = { 0.5, 1.5 }, tint = "#bff0ff" } },
}

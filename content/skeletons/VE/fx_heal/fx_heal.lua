-- A healing spell arrives.
return { rig = "burst", art = "particles", parts = {},
    lengths = { show = 0.9 }, sounds = { show = "heal" },
    flashes = { { of = "beam", life = 0.6, size = { 0.7, 1 }, tint = "#8dff7a", alpha = 0.7 }, { of = "groundRing", life = 0.5, size = { 0.3, 0.9 }, tint = "#b8ff9a" } },
    bursts = { { of = "plus", count = 5, at = { 0, -30 }, scatter = { 24, 16 }, angle = { -92, -88 }, reach = { 40, 60 }, stagger = 0.25, life = 0.6, size = { 1.3, 0.8 } } },
}

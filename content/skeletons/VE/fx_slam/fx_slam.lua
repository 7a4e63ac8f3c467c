-- The ground jumps under a great blow.
return { rig = "burst", art = "particles", parts = {},
    lengths = { show = 0.6 }, sounds = { show = "blast" },
    flashes = { { of = "groundRing", life = 0.4, size = { 0.4, 3 }, tint = "#fff0c8" }, { of = "groundRing", start = 0.08, life = 0.4, size = { 0.3, 2 }, tint = "#ffc86b" } },
    bursts = {
        { of = "puff", count = 4, angle = { -20, 0 }, reach = { 50, 130 }, life = 0.55, size = { 0.7, 1.4 }, tint = "#e6d3ae" },
        { of = "puff", count = 4, angle = { -180, -160 }, reach = { 50, 130 }, life = 0.55, size = { 0.7, 1.4 }, tint = "#e6d3ae" },
        { of = "clod", count = 8, angle = { -155, -25 }, reach = { 80, 130 }, fall = 80, life = 0.55, size = { 1.4, 1 }, spin = 400 },
    },
}

-- A whirl of leaves.
return { rig = "burst", art = "particles", parts = {},
    lengths = { show = 0.7 }, sounds = { show = "teleport" },
    flashes = { { of = "beam", life = 0.45, size = { 1.4, 0.9 }, tint = "#9be6f5" }, { of = "groundRing", life = 0.4, size = { 0.3, 1.4 }, tint = "#c8f5ff" } },
    bursts = { { of = "leaf", count = 9, at = { 0, -40 }, scatter = { 10, 30 }, angle = { -200, 20 }, reach = { 40, 70 }, stagger = 0.1, life = 0.6, size = { 1.3, 0.7 }, spin = 500 } },
}

-- Sap runs from the spout into the pail, and the drop above it rises and settles.
return {
    rig = "effect", upon = "building",
    extra = {
        inactive = { rise = { y = wave(4, 1.6, 0, -2) }, glow = { alpha = wave(0.3, 1.6, 0, 0.7) } },
    },
    bursts = { { of = "drip", clip = "inactive", count = 3, at = { 58, -42 }, angle = { 90, 90 }, reach = { 4, 4 }, fall = 26, life = 0.5, size = { 0.8, 1 } } },
}

-- "active" is the field that a coil keeps up for good, so it is silent; "hit" is the single discharge of the stronger one.
local function flicker(from) return { alpha = { { 0, 0 }, { from, 1, "step" }, { from + 0.08, 0.3, "step" }, { from + 0.13, 1, "step" }, { from + 0.3, 0 } } } end

return {
    rig = "effect", upon = "building", states = { "hit" }, hit = { 0.5, 0.5 },
    sounds = { hit = "zap" },
    clips = {
        active = { length = 1.6, loop = true, orb = "flaring", field = { alpha = wave(0.25, 0.8, 0, 0.7) }, leftArc = flicker(0.1), rightArc = flicker(0.9) },
    },
    extra = {
        inactive = { glow = { scale = wave(0.2, 1.5, 0, 1) } },
        active = { glow = { scale = wave(0.25, 0.2, 0, 1.4) } },
        hit = {
            orb = "flaring", glow = { scale = { { 0, 1 }, { 0.5, 2.6, "in" }, { 1, 1 } } }, leftArc = flicker(0.5), rightArc = flicker(0.5),
            field = { alpha = { { 0.45, 0 }, { 0.5, 1 }, { 1, 0 } } },
        },
    },
    bursts = { { of = "spark", clip = "inactive", count = 3, at = { 0, -148 }, angle = { -200, 20 }, reach = { 30, 44 }, life = 0.4, size = { 1, 0.7 }, spin = 90 } },
}

local function hovering(beat)
    return {
        moon = { y = wave(4), turn = wave(7, nil, 0.25) }, glow = { scale = wave(0.15, nil, 0, 1) },
        leftWing = { turn = wave(beat) }, rightWing = { turn = wave(-beat) },
    }
end

return {
    rig = "effect", upon = "building", states = { "active", "hit" },
    extra = {
        inactive = merge(hovering(3), { eyes = { show = { { 0, true }, { 2, "shut" }, { 2.25, true } } } }),
        active = hovering(14),
        hit = { pose(0), pose(0.3, "backOut", { moon = { y = -14, scale = 1.3 }, glow = { scale = 2 }, leftWing = 24, rightWing = -24 }), pose(0.7) },
    },
    bursts = { { of = "twinkle", clip = "inactive", count = 4, at = { 0, -150 }, reach = { 34, 50 }, life = 1.4, size = { 0.3, 0.9 }, spin = 90 } },
}

return {
    rig = "effect", upon = "building", states = { "operating" },
    extra = { operating = { shutter = { sy = 0.2 }, winch = { turn = spin(0.6) }, glow = { scale = wave(0.8, 0.3, 0, 1.8) } } },
    bursts = { { of = "smoke", clip = "inactive", count = 3, at = { 34, -142 }, angle = { -90, -65 }, reach = { 36, 50 }, life = 2.2, size = { 0.4, 0.9 }, tint = "#b4aeb0" } },
}

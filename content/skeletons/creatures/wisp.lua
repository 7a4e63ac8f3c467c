return {
    rig = "floater",
    style = "cast",
    attack = { 0.45, 0.65 },
    sounds = { attack = "throw", fallSerious_down = "die_forest" },
    extra = {
        all = { halo = { scale = wave(0.1, 1.1, 0, 1) } },
        -- The glow swells through the wind-up and bursts on the contact frame.
        attack = { halo = { scale = { { 0, 1 }, { 0.45, 1.5, "in" }, { 0.6, 0.8, "out" }, { 1, 1 } } } },
        castStart = { halo = { scale = { { 0, 1 }, { 0.3, 1.6 } } } },
        casting = { halo = { scale = 1.6 } },
        castEnd = { halo = { scale = { { 0, 1.6 }, { 0.3, 1 } } } },
        fallSerious_down = { halo = { alpha = { { 0, 1 }, { 0.3, 0 } } } },
        fallSerious_getUp = { halo = { alpha = { { 0.3, 0 }, { 0.9, 1 } } } },
    },
}

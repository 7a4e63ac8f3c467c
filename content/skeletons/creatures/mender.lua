local machine = rig "machine"

return {
    rig = "effect",
    upon = "biped",
    gait = "bounce",
    walk = machine.tread(0.9, 18, 0.6, { squash = 0, bob = 3 }),
    style = "swing",
    attack = { 0.4, 0.7 },
    sounds = { castStart = "ratchet", fallSerious_down = "die_clock" },
    bursts = { { of = "chip", clip = "casting", on = "weapon", at = { 36, -82 }, count = 4, reach = { 20, 30 }, life = 0.3, aligned = true } },
    extra = machine.breaking({ hat = { x = -3, y = -12, turn = -25 } }, {
        -- The repair is made as castStart ends. The spanner is held out, clear of the face, and cranks.
        castStart = { pose(0.12), pose(0.3, "out", { arm = 45, weapon = -15, glow = { alpha = 1 } }) },
        casting = { arm = 45, weapon = wave(14, 0.2, 0, -15), glow = { alpha = 1, turn = spin(0.6) } },
        castEnd = { pose(0, nil, { arm = 45, weapon = -15, glow = { alpha = 1 } }), pose(0.14, "in") },
    }),
}

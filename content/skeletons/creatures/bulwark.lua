local machine = rig "machine"

return {
    rig = "biped",
    gait = "lumber",
    walk = machine.tread(0.7, 24, 1, { rock = 2.5, lean = 1 }),
    -- It draws the shield in, then puts its whole weight behind the spike.
    style = {
        windUp = { figure = { x = -7 }, body = { turn = -10, y = 2 }, head = 6, pavise = { turn = 6, x = -7 }, offArm = -30, legFar = -12 },
        contact = { figure = { x = 10 }, body = 12, head = -6, pavise = { turn = -14, x = 18, y = -6 }, offArm = 45, legNear = 26, legFar = -12 },
        follow = { figure = { x = 11 }, body = 9, pavise = { turn = -8, x = 13, y = -4 }, offArm = 52, legNear = 26, legFar = -12 },
    },
    attack = { 0.6, 0.8 },
    sounds = { fallSerious_down = "die_clock" },
    extra = machine.breaking({ pavise = { x = -12, y = 10, turn = -6 }, head = { y = -6 }, banner = 10 }, {
        walk = { pavise = { y = wave(1.5, 0.5, 0, -3) } },
        run = { pavise = { turn = -8, y = -7 } },
        fallMinor_down = { pavise = { y = { { 0, 0 }, { 0.2, -10 } } } },
        fallMinor_getUp = { pavise = { y = { { 0.2, -10 }, { 0.7, 0 } } } },
    }),
}

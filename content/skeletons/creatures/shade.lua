return {
    rig = "floater",
    style = {
        windUp = { figure = { x = -8, y = -7 }, body = -18, arm = -60, offArm = -70, tail = -14 },
        contact = { figure = { x = 16, y = 4 }, body = { turn = 18, sx = 1.06, sy = 0.95 }, arm = { turn = -25, x = 8 },
                    offArm = { turn = -10, x = 3 }, tail = 20 },
        follow = { figure = { x = 18, y = 6 }, body = 16, arm = 10, offArm = 25, tail = 10 },
    },
    attack = { 0.4, 0.6 },
    poses = { down = { figure = { y = 14 }, body = { turn = -70, y = 8 }, tail = -45, arm = 60, offArm = 70 },
              sit = { figure = { y = 12 } } },
    sounds = { fallSerious_down = "die_forest" },
    extra = { all = { halo = { scale = wave(0.08, 1.1, 0, 1) } }, spawn = { sounds = { { 0, "raise" } } } },
}

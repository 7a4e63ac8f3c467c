-- Brings the leading fist down like a mallet.
return {
    rig = "biped",
    gait = "lumber",
    walk = { stride = 6, kick = 12 },
    style = {
        windUp = { figure = { sx = 0.96, sy = 1.05 }, body = -13, arm = { turn = -135, y = -8 }, offArm = -35, legFar = -10 },
        contact = { figure = { x = 9, sx = 1.05, sy = 0.94 }, body = { turn = 17, y = 2 }, arm = { turn = -68, x = 3 }, offArm = 40,
                    legNear = { turn = 14, x = -5 } },
        follow = { figure = { x = 9 }, body = { turn = 19, y = 2 }, arm = -48, offArm = 48, legNear = { turn = 14, x = -5 } },
    },
    attack = { 0.6, 0.7 },
    poses = { down = { offArm = -25, branch = 25 } },
    sounds = { fallSerious_down = "die_forest" },
}

local CONTACT = 0.6

return {
    rig = "biped",
    gait = "lumber",
    walk = { stride = 7, kick = 13, rock = 4 },
    style = "slam",
    attack = { CONTACT, 0.8 },
    size = { top = 132 },
    poses = { down = { figure = { turn = -78, x = 48, y = -28 }, offArm = -25, cape = -25 } },
    sounds = { attack = "thud", fallSerious_down = "die_forest" },
    extra = {
        spawn = { sounds = { { 0.2, "roar" } } },
        attack = {
            cloud = { alpha = { { 0, 0 }, { CONTACT - 0.03, 0 }, { CONTACT, 0.9 }, { 1.2, 0, "in" } },
                      scale = { { CONTACT - 0.03, 0.4 }, { 1.2, 1.4, "out" } } },
        },
    },
}

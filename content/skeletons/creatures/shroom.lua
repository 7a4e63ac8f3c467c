local CONTACT = 0.4

return {
    rig = "biped",
    gait = "bounce",
    walk = { stride = 4, kick = 22, rock = 5 },
    style = "butt",
    attack = { CONTACT, 0.6 },
    poses = { down = { figure = { turn = -72, x = 26, y = -17 }, cape = -35 }, channel = { arm = -25, weapon = 65 } },
    sounds = { fallSerious_down = "die_forest" },
    extra = {
        attack = {
            cloud = { alpha = { { 0, 0 }, { CONTACT - 0.03, 0 }, { CONTACT, 0.9 }, { 0.9, 0, "in" } },
                      scale = { { CONTACT - 0.03, 0.4 }, { 0.9, 1.4, "out" } } },
        },
    },
}

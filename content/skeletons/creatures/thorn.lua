local DRAWN = { body = -7, head = 4, offArm = -90, legNear = 12, legFar = -8 }

return {
    rig = "biped",
    gait = "bounce",
    walk = { stride = 2, kick = 20, bob = 3, arms = 16 },
    style = {
        windUp = DRAWN,
        contact = merge(DRAWN, { body = -9, weapon = { sy = 0.95 } }),
        follow = { body = 3, arm = -6, weapon = { turn = 8, sy = 1.04 }, offArm = 55, legNear = 12, legFar = -8 },
    },
    poses = { down = { arm = 62, weapon = -50, cape = -40, hoodTip = 30 },
              tumble = { arm = -10, weapon = 20 }, cheer = { arm = -35, weapon = 25 } },
    attack = { 0.5, 0.6 },
    sounds = { attack = "bow", fallSerious_down = "die_forest" },
    extra = { attack = { string = { show = { { 0, true }, { 0.18, "drawn" }, { 0.5, true } } } } },
}

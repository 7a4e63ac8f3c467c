-- All three skills share the cast: a leap, and the sword driven into the ground as castStart ends, when they take effect.
local LEAP = { figure = { y = -20, sy = 1.06 }, body = -10, arm = { turn = -70, x = 4, y = -6 }, weapon = 65, offArm = 70, shield = -60,
               legNear = 30, legFar = -30, eyes = "fierce", mouth = "open" }
local PLANTED = { figure = { x = 6 }, body = { turn = 14, y = 4, sx = 1.05, sy = 0.94 }, head = -4, arm = { turn = -62, x = 3 },
                  weapon = 185, offArm = 40, shield = -45, legNear = { turn = 32, x = -2 }, legFar = -20, eyes = "fierce", mouth = "open" }

return {
    rig = "biped",
    gait = "bounce",
    walk = { pace = 0.46, stride = 4, kick = 30, lean = 6 },
    style = "swing",
    attack = { 0.35, 0.45 },
    size = { top = 100, back = 28 },
    poses = { down = { scarfEnd = -65, arm = 45, weapon = 112 } },
    sounds = { fallSerious_down = "die_forest" },
    clips = {
        castStart = { sounds = { { 0.15, "swing" } }, pose(0), pose(0.18, "out", LEAP), pose(0.3, "in", PLANTED) },
        casting = { loop = true, pose(0, nil, PLANTED), pose(0.15, nil, PLANTED, { quills = { scale = 1.2 } }), pose(0.3, nil, PLANTED) },
        castEnd = { pose(0, nil, PLANTED), pose(0.3) },
    },
}

local BRACED = { body = { turn = 9, y = 2 }, head = { turn = -4, x = -4, y = 5 }, arm = -22, weapon = 13, offArm = 25,
                 legNear = 16, eyes = "fierce" }

return {
    rig = "biped",
    gait = "lumber",
    -- The guard is walked, so the shield stays steady.
    walk = { pace = 0.76, stride = 5, kick = 18, rock = 3, arms = 10 },
    style = {
        windUp = { body = { turn = -13, x = -3 }, head = { x = -2, y = 3 }, arm = { turn = 14, x = -6 }, offArm = -30, legFar = -8 },
        contact = { figure = { x = 12 }, body = 12, head = { turn = -6, x = -3, y = 4 }, arm = { turn = -34, x = 4 }, weapon = 20,
                    offArm = 45, legNear = { turn = 28, x = -3 }, legFar = -12 },
    },
    poses = {
        hurt = { head = { x = -4, y = 7 }, weapon = 30 },
        tumble = { arm = -10, weapon = 20 },
        down = { figure = { turn = -80, x = 34, y = -37 }, head = -22, arm = 30, weapon = -25 },
        sit = { arm = -15, weapon = 25 },
        cheer = { arm = -50, weapon = 50 },
    },
    attack = { 0.45, 0.65 },
    sounds = { fallSerious_down = "die_forest" },
    clips = {
        castStart = { sounds = { { 0.15, "shield" } }, pose(0), pose(0.14, "out", { body = -8, arm = -50, weapon = 55 }),
                      pose(0.3, "in", BRACED) },
        casting = { loop = true, pose(0, nil, BRACED), pose(0.6, nil, BRACED) },
        castEnd = { pose(0, nil, BRACED), pose(0.3, "backOut") },
    },
}

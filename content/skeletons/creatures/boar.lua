-- The charge rears and stamps. The blow falls as castStart ends.
local REAR = { figure = { turn = -27, x = -4, y = -13 }, head = -10, jaw = 20, foreNear = -45, foreFar = -25, hindNear = 24,
               hindFar = 30, eyes = "fierce" }
local STAMP = { figure = { x = 12 }, body = { turn = 7, y = 4, sx = 1.05, sy = 0.93 }, head = 12, foreNear = -22, foreFar = -26,
                hindNear = 20, hindFar = 16, eyes = "fierce" }
local TOSS = { figure = { x = 14, turn = -9, y = -4 }, head = -28, jaw = 20, foreNear = -30, foreFar = -15, hindNear = 24,
               hindFar = 20, eyes = "fierce" }

return {
    rig = "beast",
    gait = "trot",
    walk = { stride = 2, kick = 21 },
    style = "gore",
    attack = { 0.5, 0.7 },
    poses = { down = { head = { turn = 8, y = 3 } } },
    sounds = { fallSerious_down = "die_forest" },
    clips = {
        castStart = { sounds = { { 0, "roar" } }, pose(0), pose(0.19, "out", REAR), pose(0.3, "in", STAMP) },
        casting = { pose(0, nil, STAMP), pose(0.14, "out", TOSS), pose(0.3, "smooth", STAMP) },
        castEnd = { pose(0, nil, STAMP), pose(0.3) },
    },
}

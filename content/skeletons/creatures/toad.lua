local CONTACT = 0.5
-- Held for as long as the meal takes to arrive.
local GAPE = { body = { turn = -5, sy = 1.06 }, head = -36, jaw = 14, eyes = "shut" }
local LASH = { figure = { x = 5 }, body = { turn = 5, sx = 1.04 }, head = -22, jaw = 10, hindNear = 10, hindFar = 10 }

return {
    rig = "beast",
    gait = "trot",
    walk = { pace = 0.64, stride = 7, kick = 14, bob = 7, pitch = 2 },
    style = { windUp = { body = { turn = -8, x = -3, sx = 0.96, sy = 1.05 }, head = -3, jaw = { sy = 1.4 } }, contact = LASH },
    attack = { CONTACT, 0.7 },
    poses = {
        hurt = { jaw = 6 },
        tumble = { jaw = 8 },
        down = { body = { turn = 5, sx = 1.1, sy = 0.72 }, head = -5, jaw = 2, hindNear = { turn = 14, x = -5, y = -4 }, hindFar = { turn = 10, y = -4 },
                 foreNear = { turn = -78, y = 10 }, foreFar = { turn = -70, y = 10 } },
        sit = { body = { turn = -14, sy = 0.92 }, head = -4, hindNear = -15, hindFar = -15 },
        crouch = { head = 0 },
        channel = { jaw = 8 },
        cheer = { jaw = 8 },
    },
    sounds = { attack = "throw", fallSerious_down = "die_forest" },
    clips = {
        castStart = { sounds = { { 0.1, "roar" } }, pose(0), pose(0.1, "out", { body = { sx = 1.06, sy = 0.92 } }),
                      pose(0.3, "backOut", GAPE) },
        casting = { loop = true, pose(0, nil, GAPE), pose(0.6, nil, GAPE) },
        castEnd = { pose(0, nil, GAPE), pose(0.1, "in", { jaw = { sy = 1.4 }, eyes = "shut" }), pose(0.3, "backOut") },
    },
    extra = {
        stand = { jaw = { sy = wave(0.1, 1.2, 0, 1.08) } },
        attack = {
            tongue = { alpha = { { 0, 0 }, { CONTACT - 0.07, 1, "step" }, { 0.8, 0, "step" } },
                       sx = { { CONTACT - 0.07, 0.2 }, { CONTACT, 1, "linear" }, { 0.6, 0.95 }, { 0.8, 0.2, "in" } } },
        },
    },
}

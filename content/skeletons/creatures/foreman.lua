local machine = rig "machine"

local PACE = 1.6
local CHOPPED = { figure = { x = 4 }, body = { turn = 16, y = 2 }, head = -8, arm = 22, weapon = 40, offArm = 35, legNear = 12, legFar = -8 }
-- The sweep: the axe is swung back over the shoulder, through the lane as castStart ends, and up beyond it.
local DRAWN = { body = -14, head = 6, arm = -95, weapon = 45, offArm = -35, fire = { scale = 1.15 }, eyes = "fierce" }
local SWEPT = { figure = { x = 14 }, body = { turn = 20, y = 5 }, head = -12, arm = 4, weapon = 62, offArm = 60, legNear = 22, legFar = -14,
                eyes = "fierce" }
local SPENT = merge(SWEPT, { figure = { x = 18 }, arm = -30, weapon = 75, hat = { y = -6 }, offArm = 75 })

return {
    rig = "effect",
    upon = "biped",
    gait = "lumber",
    walk = machine.tread(0.6, 48, PACE, { lift = 8, bob = 4, squash = 0, rock = 3, lean = 1 }),
    style = {
        windUp = { figure = { x = -4 }, body = -11, head = 5, arm = -90, weapon = 50, offArm = -30, legFar = -8 },
        contact = CHOPPED,
        follow = merge(CHOPPED, { weapon = 44, head = 2, hat = { y = -3 }, offArm = 45 }),
    },
    attack = { 0.7, 0.9 },
    sounds = { castStart = "roar", fallSerious_down = "camp_break" },
    clips = {
        castStart = { pose(0), pose(0.19, "out", DRAWN), pose(0.3, "in", SWEPT) },
        casting = { sounds = { { 0, "blast" } }, pose(0, nil, SWEPT), pose(0.3, "out", SPENT), pose(0.6, nil, SPENT) },
        castEnd = { pose(0, nil, SPENT), pose(0.3) },
    },
    bursts = {
        { of = "chip", clip = "casting", at = { 170, -10 }, count = 6, angle = { -110, -5 }, reach = { 40, 70 }, life = 0.28,
          size = { 2, 0.8 }, aligned = true },
        machine.exhaust("stand", { -28, -197 }, 1.3),
        machine.exhaust("walk", { -28, -197 }, 1.3),
        machine.exhaust("walk", { -46, -183 }, 1.1),
    },
    extra = machine.breaking({ hat = { x = -8, y = -20, turn = -30 }, fire = { alpha = 0 }, arm = 25, offArm = -30 }, {
        all = { fire = { sy = wave(0.1, 0.3, 0, 0.95) }, moustache = wave(3, 0.8) },
        walk = machine.footfalls(PACE),
        attack = { sounds = { { 0.69, "thud" } } },
    }),
}

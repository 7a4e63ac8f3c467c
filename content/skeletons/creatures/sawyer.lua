local machine = rig "machine"

-- One turn of the wheel covers what the unit walks in this time.
local WHEEL_TURN = 1.5
-- With no legs to sit on, it topples back onto its free hand.
local TOPPLED = { figure = { turn = -42, x = 14, y = -4 }, head = 20, arm = 30, offArm = 50 }

return {
    rig = "effect",
    upon = "biped",
    gait = "roll",
    walk = { pace = WHEEL_TURN, rock = 3 },
    size = { belly = 1, back = 26 },
    style = {
        windUp = { figure = { x = -8 }, wheel = -27, body = -16, head = 6, arm = -62, weapon = -10, offArm = -30 },
        contact = { figure = { x = 10 }, wheel = 34, body = 16, head = -8, arm = { turn = -22, x = 3 }, weapon = 4, offArm = 50 },
        follow = { figure = { x = 13 }, wheel = 44, body = 19, head = -6, arm = -12, weapon = 4, offArm = 60 },
    },
    attack = { 0.45, 0.65 },
    sounds = { attack = "saw", fallSerious_down = "die_clock" },
    bursts = {
        { of = "chip", clip = "attack", at = { 88, -36 }, count = 5, start = 0.44, stagger = 0.15, angle = { -130, -20 }, fall = 20,
          life = 0.3, aligned = true },
        machine.exhaust("walk", { -33, -90 }, 0.8),
    },
    extra = machine.breaking({ arm = 20, weapon = -70, offArm = -35, head = { y = -5 } }, {
        all = { saw = { turn = spin(0.7) } },
        fallMinor_down = { pose(0), pose(0.2, "in", TOPPLED) },
        fallMinor_getUp = { pose(0.2, nil, TOPPLED), pose(0.6, "backOut") },
        stand = { wheel = wave(8), figure = { x = wave(2.4) } },
        walk = { wheel = spin(WHEEL_TURN) },
        run = { wheel = spin(WHEEL_TURN) },
    }),
}

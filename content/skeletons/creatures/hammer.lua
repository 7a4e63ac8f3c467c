local machine = rig "machine"

local LANDED = { body = { turn = 24, y = 2 }, head = -10, arm = 24, weapon = 42, offArm = 40, legNear = 16, legFar = -10 }

return {
    rig = "effect",
    upon = "biped",
    gait = "lumber",
    walk = machine.tread(0.8, 30, 1.1, { squash = 0, rock = 4 }),
    style = {
        windUp = { figure = { x = -4 }, body = { turn = -16, y = -2 }, head = 6, arm = -118, weapon = 60, offArm = -40, legFar = -12 },
        contact = LANDED,
        follow = merge(LANDED, { body = { turn = 22, y = 3 }, head = 2, offArm = 55 }),
    },
    attack = { 0.75, 0.85 },
    sounds = { fallSerious_down = "die_clock" },
    bursts = {
        { of = "chip", clip = "attack", at = { 98, -4 }, count = 6, start = 0.74, angle = { -170, -10 }, reach = { 36, 56 }, life = 0.3,
          size = { 1.5, 0.6 }, aligned = true },
        machine.exhaust("walk", { -26, -128 }, 0.9),
    },
    extra = machine.breaking({ head = { y = -7 }, arm = 25, weapon = -15, offArm = -35 }, {
        attack = { sounds = { { 0.74, "thud" } } },
    }),
}

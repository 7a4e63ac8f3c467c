local machine = rig "machine"

local PACE = 1.8
local STRUCK = { figure = { x = 6 }, body = { turn = 15, y = 2 }, head = -6, arm = 24, weapon = 50, offArm = 35, cape = 4, legNear = 12, legFar = -8 }
-- He rears back and bows: the gear leaves the crown as castStart ends, and a new one grows in its place.
local REARED = { body = -10, head = -14, arm = -20, weapon = 35, offArm = 50, cape = 10, crownGear = { y = -16, scale = 1.3 }, eyes = "fierce" }
local BOWED = { body = 10, head = 16, arm = 10, weapon = -5, offArm = 70, crownGear = { y = -10, scale = 1.3 }, eyes = "fierce" }
local BARE = merge(BOWED, { crownGear = { scale = 0 } })

return {
    rig = "effect",
    upon = "biped",
    gait = "lumber",
    walk = machine.tread(0.5, 50, PACE, { lift = 7, bob = 3, squash = 0, rock = 1.5, lean = 0, arms = 10 }),
    size = { back = 48 },
    style = {
        windUp = { figure = { x = -4 }, body = -10, head = 4, arm = -90, weapon = 50, offArm = -30, cape = 8, legFar = -8 },
        contact = STRUCK,
        follow = merge(STRUCK, { weapon = 55, head = 2, offArm = 45 }),
    },
    attack = { 0.7, 0.9 },
    sounds = { castStart = "ratchet", fallSerious_down = "camp_break" },
    clips = {
        castStart = { pose(0), pose(0.2, "out", REARED), pose(0.3, "in", BOWED) },
        casting = { sounds = { { 0, "throw" } }, pose(0, nil, BARE), pose(0.3, "out", BARE, { head = 20 }), pose(0.6, nil, BARE) },
        castEnd = { pose(0, nil, BARE), pose(0.3, "backOut") },
    },
    bursts = { { of = "chip", clip = "attack", at = { 160, -30 }, count = 6, start = 0.69, angle = { -170, -10 }, reach = { 40, 64 },
                 life = 0.3, size = { 1.8, 0.7 }, aligned = true } },
    extra = machine.breaking({ hat = { x = -10, y = -22, turn = -35 }, crownGear = { x = -26, y = -50, turn = 120 },
                               cape = { turn = -8, sx = 0.6 }, halo = { x = 14 }, arm = 25, offArm = -25 }, {
        all = { pendulum = wave(16, 0.9), halo = wave(7, 1.8) },
        stand = { minuteHand = spin(2.4), crownGear = spin(2.4) },
        walk = merge(machine.footfalls(PACE), { minuteHand = spin(PACE), crownGear = spin(PACE) }),
        attack = { minuteHand = spin(0.8), sounds = { { 0.69, "thud" } } },
    }),
}

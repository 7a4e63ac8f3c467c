local machine = rig "machine"

local AIM = { body = 5, head = { turn = 7, y = 2 }, gun = { turn = -5, y = -5 }, legNear = 12, legFar = -8 }

return {
    rig = "effect",
    upon = "biped",
    gait = "march",
    walk = machine.tread(1, 35, 0.9),
    style = {
        windUp = AIM,
        contact = AIM,
        follow = { figure = { x = -4 }, body = -10, head = -6, hat = { turn = -8, y = -4 }, gun = { turn = -12, x = -3, y = -3 }, legFar = -16 },
    },
    attack = { 0.55, 0.85 },
    sounds = { attack = "gun", fallSerious_down = "die_clock" },
    bursts = { { of = "smoke", clip = "attack", at = { 66, -60 }, count = 2, start = 0.6, angle = { -70, -10 }, reach = { 10, 20 },
                 life = 0.55, size = { 0.4, 0.9 } } },
    extra = machine.breaking({ gun = 78, hat = { x = -4, y = -14, turn = -24 } }, {
        walk = { gun = wave(3, 0.45, 0, -8) },
        run = { gun = -24 },
        attack = { flash = machine.flash(0.55) },
    }),
}

local machine = rig "machine"

local BRACED = { foreNear = -8, foreFar = -8, hindNear = 8, hindFar = 8 }

return {
    rig = "effect",
    upon = "beast",
    gait = "scuttle",
    walk = machine.tread(0.7, 26, 0.6),
    style = {
        windUp = merge(BRACED, { body = { turn = -4, y = 3 }, weapon = { turn = -6, sx = 1.14, sy = 0.88 } }),
        contact = { body = { turn = -3, y = -1 }, weapon = { sx = 0.94, sy = 1.08 } },
        follow = merge(BRACED, { figure = { x = -5 }, body = { turn = -6, y = 5 }, head = -8, weapon = { turn = -8, x = -4, y = 5 } }),
    },
    attack = { 0.7, 1.5 },
    sounds = { attack = "cannon", fallSerious_down = "die_clock" },
    bursts = { { of = "smoke", clip = "attack", at = { 22, -88 }, count = 4, start = 0.74, stagger = 0.15, angle = { -100, -20 },
                 reach = { 16, 34 }, life = 0.8, size = { 0.6, 1.4 } } },
    extra = machine.breaking({ weapon = -75, foreNear = 45, foreFar = 25, hindNear = -45, hindFar = -25, head = { turn = -10, y = -5 } }, {
        attack = { flash = machine.flash(0.7) },
    }),
}

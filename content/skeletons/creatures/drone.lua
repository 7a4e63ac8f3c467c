local machine = rig "machine"

-- Seen from the side, a turning rotor narrows and widens.
local ROTOR_TURN = 0.27

return {
    rig = "floater",
    style = {
        windUp = { figure = { x = -4, y = -5 }, body = -9, sting = { turn = 9, scale = 1.15 }, tail = -8 },
        contact = { figure = { x = 3 }, body = 7, sting = { turn = -7, x = 3 }, tail = 6 },
        follow = { figure = { x = -10, y = -4 }, body = -15, sting = { x = -3 }, tail = 10 },
    },
    attack = { 0.4, 0.8 },
    sounds = { attack = "zap", fallSerious_down = "die_clock" },
    extra = machine.breaking({ rotor = -22, blur = { alpha = 0 }, sting = -50, claws = { turn = 60, sy = 0.6 }, tail = -50 }, {
        all = { rotor = { sx = wave(1, ROTOR_TURN, 0.25) }, tailRotor = { turn = spin(0.4) } },
        attack = { flash = machine.flash(0.4) },
        fallMinor_down = { pose(0), pose(0.2, "in", { claws = 80 }) },
        fallMinor_getUp = { pose(0.2, nil, { claws = 80 }), pose(0.5) },
    }),
}

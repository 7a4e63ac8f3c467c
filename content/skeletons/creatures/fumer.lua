local machine = rig "machine"

return {
    rig = "effect",
    upon = "biped",
    gait = "lumber",
    walk = machine.tread(0.9, 22, 0.8),
    size = { back = 40 },
    -- The flask swells, then empties itself through the horn.
    style = {
        windUp = { body = -10, head = -6, flask = { sx = 1.16, sy = 1.05 }, horn = { turn = -8, x = -4 }, legFar = -8 },
        contact = { figure = { x = 6 }, body = 10, head = 4, flask = { sx = 0.88 }, horn = { turn = -16, x = 4 }, legNear = 18 },
        follow = { figure = { x = 3 }, body = 6, flask = { sx = 0.92 }, horn = { turn = -18, x = 2 }, legNear = 12 },
    },
    attack = { 0.45, 0.75 },
    sounds = { attack = "steam", fallSerious_down = "die_clock" },
    bursts = {
        { of = "fume", clip = "attack", at = { 66, -43 }, count = 7, start = 0.35, stagger = 0.14, angle = { -22, 12 }, reach = { 30, 85 },
          life = 0.6, size = { 0.7, 2.2 }, spin = 90 },
        merge(machine.exhaust("walk", { -28, -98 }, 0.7), { of = "fume" }),
    },
    extra = machine.breaking({ horn = 70, head = { turn = -25, x = -4 } }, {
        walk = { flask = wave(3, 0.8, -0.15), horn = wave(3, 0.4) },
    }),
}

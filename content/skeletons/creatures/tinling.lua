-- A hard fall knocks the head loose and sends the key flying.
local APART = { head = { x = -2, y = -6 }, key = { x = 12, y = -52, turn = 88 } }

return {
    rig = "biped",
    gait = "march",
    walk = { kick = 22 },
    style = "swing",
    attack = { 0.4, 0.6 },
    sounds = { fallSerious_down = "die_clock" },
    extra = {
        -- Seen from the side, a turning key narrows and widens.
        all = { key = { sy = wave(1, 0.9, 0.25) } },
        fallSerious_down = { pose(0.1), pose(0.4, "out", APART) },
        fallSerious_getUp = { pose(0.15, nil, APART), pose(0.45, "backIn") },
    },
}

return {
    rig = "beast",
    gait = "gallop",
    walk = { pace = 0.52, kick = 26 },
    style = "bite",
    attack = { 0.3, 0.5 },
    sounds = { fallSerious_down = "die_clock" },
    extra = { all = { cog = { turn = spin(1) } } },
}

return {
    rig = "beast",
    gait = "gallop",
    style = "bite",
    attack = { 0.3, 0.5 },
    sounds = { fallSerious_down = "die_clock" },
    extra = { all = { cog = { turn = spin(1) } } },
}

return {
    rig = "biped",
    gait = "march",
    walk = { pace = 0.6, stride = 2, kick = 24, arms = 18 },
    style = "thrust",
    attack = { 0.35, 0.55 },
    size = { top = 78 },
    poses = { down = { arm = 40, weapon = 150, offArm = -30 } },
    sounds = { fallSerious_down = "die_forest" },
}

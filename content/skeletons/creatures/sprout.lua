return {
    rig = "biped",
    gait = "bounce",
    style = "swing",
    attack = { 0.35, 0.45 },
    sounds = { fallSerious_down = "die_forest" },
}

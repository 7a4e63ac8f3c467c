return {
    rig = "biped",
    gait = "bounce",
    style = "swing",
    attack = { 0.35, 0.45 },
    poses = { down = { cape = -40 } },
    sounds = { fallSerious_down = "die_forest" },
}

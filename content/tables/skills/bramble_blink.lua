-- Bramble's third button: a leap ahead, after which no enemy building can hex him for a while.
teleport = {
    castStartTime = 0.3,
    castingTime = 0.1,
    castEndTime = 0.3,
    skillType = 2,
    distance = 4,
    duration = 4,
    trapType = { 21, 22 },
    startEffect = { json = "VE/fx_teleport/fx_teleport.json", atlas = "VE/fx_teleport/fx_teleport.atlas", startAnimation = "show" },
    endEffect = { json = "VE/fx_teleport/fx_teleport.json", atlas = "VE/fx_teleport/fx_teleport.atlas", startAnimation = "show" },
}

-- Repairs the most damaged machine ahead.
addHealth = {
    castStartTime = 0.3,
    castingTime = 0.3,
    castEndTime = 0.3,
    health = 0.45,
    distance = 4,
    bForAll = false,
    targetEffect = { json = "VE/fx_heal/fx_heal.json", atlas = "VE/fx_heal/fx_heal.atlas", startAnimation = "show" },
}

-- Heals the most wounded friend ahead by a share of the Glowmoth's own health.
addHealth = {
    castStartTime = 0.3,
    castingTime = 0.3,
    castEndTime = 0.3,
    health = 0.5,
    distance = 4,
    bForAll = false,
    targetEffect = { json = "VE/fx_heal/fx_heal.json", atlas = "VE/fx_heal/fx_heal.atlas", startAnimation = "show" },
}

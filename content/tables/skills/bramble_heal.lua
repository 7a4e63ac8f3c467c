-- Bramble's second button: heals every friend ahead.
addHealth = {
    castStartTime = 0.3,
    castingTime = 0.3,
    castEndTime = 0.3,
    health = 0.12,
    distance = 5,
    bForAll = true,
    targetEffect = { json = "VE/fx_heal/fx_heal.json", atlas = "VE/fx_heal/fx_heal.atlas", startAnimation = "show" },
}

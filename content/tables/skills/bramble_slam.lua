-- Bramble's first button.
bigHit = {
    castStartTime = 0.3,
    castingTime = 0.3,
    castEndTime = 0.3,
    triggerDistance = 1.6,
    hitDistance = 3,
    hitScale = 2.5,
    maxHitNum = 6,
    hitFlySpeedX = 3.5,
    hitFlySpeedY = 4,
    hitFlyType = 1,
    targetEffect = { json = "VE/fx_slam/fx_slam.json", atlas = "VE/fx_slam/fx_slam.atlas", startAnimation = "show" },
    hitEffect = "dazed",
}

-- Throws the front rank back.
bigHit = {
    castStartTime = 0.3,
    castingTime = 0.3,
    castEndTime = 0.3,
    triggerDistance = 1.6,
    hitDistance = 2.4,
    hitScale = 1.5,
    maxHitNum = 3,
    hitFlySpeedX = 3.5,
    hitFlySpeedY = 4,
    hitFlyType = 1,
    targetEffect = { json = "VE/fx_slam/fx_slam.json", atlas = "VE/fx_slam/fx_slam.atlas", startAnimation = "show" },
}

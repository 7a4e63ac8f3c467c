-- Reaches over the front rank for whoever hides farthest behind it.
bigHit = {
    castStartTime = 0.3,
    castingTime = 0.3,
    castEndTime = 0.3,
    triggerDistance = 2,
    hitDistance = 4.6,
    bOnlyFarthest = true,
    hitScale = 2,
    maxHitNum = 1,
    hitFlySpeedX = 3,
    hitFlySpeedY = 5,
    hitFlyType = 2,
    targetEffect = { json = "VE/fx_slam/fx_slam.json", atlas = "VE/fx_slam/fx_slam.atlas", startAnimation = "show" },
}

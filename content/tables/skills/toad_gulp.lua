-- A wounded Gulper eats a small friend. Reach and pull are in points.
swallow = {
    castStartTime = 0.3,
    castingTime = 0.3,
    castEndTime = 0.3,
    targetIDs = { "sprout_1", "sprout_2", "sprout_3", "sprout_4", "sprout_5", "shade" },
    triggerDistance = { -160, 160 },
    walkSpeed = { 260, 160 },
    percent = 2.5,
    thresholdPercent = 0.5,
    swallowEffect = { json = "VE/fx_gulp/fx_gulp.json", atlas = "VE/fx_gulp/fx_gulp.atlas", startAnimation = "show" },
}

-- Two Puffcaps become a Grovekin. Reach and pull are in points.
merge = {
    castStartTime = 0.3,
    castingTime = 0.3,
    castEndTime = 0.3,
    newID = "grovekin_3",
    level = 3,
    targetIDs = { "shroom_1", "shroom_2", "shroom_3", "shroom_4", "shroom_5" },
    triggerDistance = { -140, 140 },
    walkSpeed = { 200, 140 },
    mergeEffect = { json = "VE/fx_merge/fx_merge.json", atlas = "VE/fx_merge/fx_merge.atlas", startAnimation = "show" },
}

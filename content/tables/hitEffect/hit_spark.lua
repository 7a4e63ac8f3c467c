effect = {
    json = "VE/hit_spark/hit_spark.json",
    atlas = "VE/hit_spark/hit_spark.atlas",
    hitAnim = "hit",
    hitScale = 1,
    hitPosBindingSkeleton = "hit",
    blockAnim = "block",
    blockScale = 1,
    blockPosBindingSkeleton = "hit",
}

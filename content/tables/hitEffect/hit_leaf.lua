effect = {
    json = "VE/hit_leaf/hit_leaf.json",
    atlas = "VE/hit_leaf/hit_leaf.atlas",
    hitAnim = "hit",
    hitScale = 1,
    hitPosBindingSkeleton = "hit",
    blockAnim = "block",
    blockScale = 1,
    blockPosBindingSkeleton = "hit",
}

effect = {
    json = "VE/hit_heavy/hit_heavy.json",
    atlas = "VE/hit_heavy/hit_heavy.atlas",
    hitAnim = "hit",
    hitScale = 1,
    hitPosBindingSkeleton = "hit",
    blockAnim = "block",
    blockScale = 1,
    blockPosBindingSkeleton = "hit",
}

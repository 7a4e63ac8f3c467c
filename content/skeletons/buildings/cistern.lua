return {
    rig = "effect", upon = "building",
    bursts = { { of = "drip", clip = "inactive", count = 2, at = { 63, -28 }, angle = { 90, 90 }, reach = { 4, 4 }, fall = 30, life = 0.8, size = { 0.7, 1 } } },
}

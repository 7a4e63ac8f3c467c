-- A dazing gear, thrown from the crown.
bullet = {
    castStartTime = 0.3,
    castingTime = 0.3,
    castEndTime = 0.3,
    distance = 6,
    bulletName = "gear",
}

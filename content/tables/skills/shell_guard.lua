-- Pushes forward behind the shield, which turns light blows, shots and the turret.
shield = {
    castStartTime = 0.3,
    castingTime = 2,
    castEndTime = 0.3,
    skillType = 1,
    distance = 2,
    walkSpeed = 0.6,
    injuryScale = 0.25,
    monsterCareer = { 1, 2, 4 },
    trapType = { 21 },
}

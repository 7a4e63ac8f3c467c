#pragma once

namespace lanehold {

/// The key of a unit's state. The values 8 and 9 name no state.
enum class MonsterState : int {
    Idle = 0,
    Walk = 1,
    Escape = 2,
    Dead = 3,
    WaitAttack = 4,
    BeforeAttack = 5,
    AfterAttack = 6,
    WalkToNpc = 7,
    Injury = 10,
    InjurySerious = 11,
    FalldownMinor = 12,
    StandUpMinor = 13,
    FalldownSerious = 14,
    BombFalldown = 15,
    StandupSerious = 16,
    FlyStand = 17,
    FlyStandSlide = 18,
    CastStart = 19,
    Casting = 20,
    CastingWalk = 21,
    CastEnd = 22,
    BeMerge = 23,
    Merge = 24,
    MergeEnd = 25,
    SwallowStart = 26,
    BeSwallow = 27,
    SwallowEnd = 28,
    InBarrackWalk = 29,
    InBarrackStand = 30,
    Sleep = 31,
    HeroMoveForward = 32,
    HeroMoveBackward = 33,
    HeroStand = 34,
    DeadCallBorn = 35,
    WalkBack = 36,
    StayDefense = 37,
    BackToPos = 38,
    /// No state: what a step answers to keep the current one.
    Stay = 39,
};

inline constexpr int kMonsterStateCount = static_cast<int>(MonsterState::Stay);

}  // namespace lanehold

#pragma once

#include <cstddef>

namespace lanehold {

/// What a trap asks its skeleton to play; the trap's row says which animation that is.
enum class TrapAnimation : int {
    Inactive,
    InactiveToActive,
    Active,
    Hit,
    ActiveToInactive,
    Broken,
    Cooldown,
    Waiting,            ///< Same name as `Inactive`.
    WaitingToHit,       ///< Has no name: the running animation goes on.
    HitToCooldown,      ///< Has no name.
    CooldownToWaiting,  ///< Same name as `Inactive`.
    HitToBroken,        ///< Same name as `Broken`.
    Injury,
    Destroyed,
    Ready,
    Operating,
};

inline constexpr std::size_t kTrapAnimationCount = 16;

constexpr std::size_t indexOf(TrapAnimation animation) {
    return static_cast<std::size_t>(animation);
}

}  // namespace lanehold

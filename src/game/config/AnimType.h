#pragma once

#include <cstddef>

namespace lanehold {

/// What a unit asks its avatar to play; the avatar file says which animation that is.
enum class AnimType : int {
    None,
    Stand,
    Walk,
    Run,
    Jump,
    InjuryMinor,
    InjurySerious,
    Retreat,
    FallSeriousDown,
    FallSeriousGetUp,
    FallMinorDown,
    FallMinorGetUp,
    Dizzy,
    ElectricShock,
    ElectricEnd,
    BurningBlack,
    FreezeSerious,
    Cheer,
    CastStart,
    Casting,
    CastEnd,
    EyeNormal,
    Attack,
    Death,
    Spawn,
};

inline constexpr std::size_t kAnimTypeCount = 25;

constexpr std::size_t indexOf(AnimType type) {
    return static_cast<std::size_t>(type);
}

}  // namespace lanehold

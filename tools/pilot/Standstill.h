#pragma once

#include <array>

namespace lanehold {

/// Tells a battle that stands still: one in which neither camp has lost any health for so long that nobody will break
/// through, as when each side's flow of units only just matches the other's.
class StandstillWatch {
public:
    static constexpr float kStillSeconds = 300;

    /// Takes both camps' health at a moment of the battle; true while the battle stands still. A camp that is repaired
    /// and then hurt again counts as falling.
    bool observe(float seconds, int playerCampHealth, int enemyCampHealth);

private:
    std::array<int, 2> health_{};
    float lastFallAt_ = 0;
    bool hasSeen_ = false;
};

}  // namespace lanehold

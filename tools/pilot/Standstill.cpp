/*
 * Remembers when either camp last lost health and measures the stillness from there.
 */
#include "pilot/Standstill.h"

namespace lanehold {

bool StandstillWatch::observe(float seconds, int playerCampHealth, int enemyCampHealth) {
    const std::array<int, 2> health{playerCampHealth, enemyCampHealth};
    // The first call counts as a fall: first seen at 10 s, an unhurt pair stands still from 310 s.
    if (!hasSeen_ || health[0] < health_[0] || health[1] < health_[1]) lastFallAt_ = seconds;
    health_ = health;
    hasSeen_ = true;
    return seconds - lastFallAt_ >= kStillSeconds;
}

}  // namespace lanehold

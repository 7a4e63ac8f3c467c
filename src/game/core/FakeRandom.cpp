/*
 * Maps a draw from lrand48 onto an integer range, and builds the float version on the integer one.
 */
#include "game/core/FakeRandom.h"

#include <cstdint>
#include <cstdlib>

namespace lanehold {

int FakeRandom::randInt(int low, int high) {
    if (high <= low) return low;
    // Widened to 64 bits because the span between two ints can overflow an int. From -2 to 3 there
    // are 6 choices.
    const std::int64_t choices = std::int64_t{high} - low + 1;
    return static_cast<int>(low + lrand48() % choices);
}

float FakeRandom::randFloat(float from, float to) {
    constexpr int kSteps = 10000;
    return (to - from) * static_cast<float>(randInt(0, kSteps - 1)) / kSteps + from;
}

}  // namespace lanehold

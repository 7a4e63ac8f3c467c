#pragma once

#include <vector>

namespace lanehold {

/// The game's dice. They draw from `lrand48`, which nothing seeds: the same calls give the same numbers in every run,
/// and replays depend on that.
class FakeRandom {
public:
    /// Both ends included. Gives `low` without drawing when `high` is not above it.
    static int randInt(int low, int high);
    /// One of 10000 even steps from `from` up to, but never at, `to`. Always draws once.
    static float randFloat(float from, float to);

    /// One of the items, of which there must be at least one.
    template <class T>
    static const T& pick(const std::vector<T>& items) {
        return items[randInt(0, static_cast<int>(items.size()) - 1)];
    }
};

}  // namespace lanehold

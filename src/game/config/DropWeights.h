#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/core/FakeRandom.h"

namespace lanehold {

/// Adds a row's weight to its column's total; a negative weight becomes 0. Returns whether the row can be drawn by it.
inline bool countWeight(int& weight, int& total) {
    weight = std::max(weight, 0);
    total += weight;
    return weight > 0;
}

/// The position of an item drawn by weight. The roll includes `total`, so one draw in `total` + 1 finds nothing.
template <class Item>
std::optional<int> drawByWeight(const std::vector<Item>& items, int Item::*weight, int total) {
    const int roll = FakeRandom::randInt(0, total);
    int passed = 0;
    int index = 0;
    for (const Item& item : items) {
        if (passed <= roll && roll < passed + item.*weight) return index;
        passed += item.*weight;
        ++index;
    }
    return std::nullopt;
}

}  // namespace lanehold

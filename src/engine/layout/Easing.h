#pragma once

#include <string_view>

namespace lanehold {

/// Turns the share of the time between two keys into the share of the way. 0 gives 0 and 1 gives 1.
using Easing = float (*)(float share);

/// The easing that layouts call by this name; null for an unknown one.
Easing findEasing(std::string_view name);

}  // namespace lanehold

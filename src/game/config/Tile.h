#pragma once

namespace lanehold {

/// Points to a tile, the unit of distance in the unit, skill, bullet and trap tables.
inline constexpr float kTile = 64.0f;

}  // namespace lanehold

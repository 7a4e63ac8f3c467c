#pragma once

#include <string>
#include <vector>

namespace lanehold {

/// The upgrade ids of the trap list, the camp apart, whose first level is open, in list order.
std::vector<std::string> unlockedTrapKinds();

/// Whether the level that the player owns of this trap is still closed. False for a trap the profile does not know.
bool isTrapLocked(const std::string& upgradeID);

}  // namespace lanehold

#pragma once

#include <vector>

namespace lanehold {

/// The reel values of the units that three reels win, in the order they walk in: nine for a jackpot, four of a pair
/// and then the odd one, or else one of each.
std::vector<int> slotPrize(const std::vector<int>& reels, bool bigWin);

}  // namespace lanehold

/*
 * Turns three reel values into the list of units won, trying the jackpot first and then the three
 * ways to hold a pair.
 */
#include "game/battle/SlotPrize.h"

namespace lanehold {
namespace {

constexpr std::size_t kReelCount = 3;
constexpr std::size_t kJackpotUnits = 9;

std::vector<int> pairPrize(int pair, int odd) {
    return {pair, pair, pair, pair, odd};
}

}  // namespace

std::vector<int> slotPrize(const std::vector<int>& reels, bool bigWin) {
    if (reels.size() != kReelCount) return {};
    const int left = reels[0];
    const int middle = reels[1];
    const int right = reels[2];

    // The flag alone makes a jackpot: the left value fills all nine places.
    if (bigWin) return std::vector<int>(kJackpotUnits, left);
    if (left == middle && left != right) return pairPrize(left, right);
    // Reels 4, 7, 4 give 4, 4, 4, 4, 7.
    if (left == right && left != middle) return pairPrize(left, middle);
    if (middle == right && middle != left) return pairPrize(middle, left);
    return reels;
}

}  // namespace lanehold

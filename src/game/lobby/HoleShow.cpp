/*
 * Picks one of three looks for a hole from two separate tests: the total of easy stars opens it,
 * and the progress decides whether it shows a result.
 */
#include "game/lobby/HoleShow.h"

#include <array>

#include "game/config/LevelDifficulty.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

constexpr std::array kStarsToOpen{21, 51, 71, 91, 111};
/// The last decimal digit of a hole's tag numbers it, from 1.
constexpr int kTagNumberBase = 10;

bool opensAt(int totalStars, int tag) {
    // A digit of 0 gives -1, which the cast turns into a huge index, so the range check rejects it
    // just as it does 6 to 9. Digit 2 gives index 1 and needs 51 stars.
    const auto index = static_cast<std::size_t>(tag % kTagNumberBase - 1);
    return index < kStarsToOpen.size() && totalStars >= kStarsToOpen[index];
}

}  // namespace

void HoleShow::showProgress(const PlayerInfo& profile) {
    setOpened(opensAt(profile.getCollectionStarNum(LD_Easy), getTag()));
    if (!isOpened()) {
        playAnimation("kuangdong");
    } else if (!isReached(profile)) {
        playAnimation("faguang");
    } else {
        showResult(profile);
    }
}

}  // namespace lanehold

/*
 * Measures how far a profile has come towards an unlock condition and compares that with the
 * number required. The overloads that take an id look the condition up and end in the one that
 * takes a pointer, where measureProgress() picks the count that fits the kind. An empty
 * measurement means there is nothing to fulfil and counts as unlocked. Nothing here changes the
 * profile.
 */
#include "game/profile/UnlockController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "game/config/ConfigManager.h"
#include "game/config/UnlockConfig.h"
#include "game/core/Utility.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

/// The stages on which every star is won and every item found, at every difficulty.
int countCompletedStages(const PlayerInfo& profile) {
    const ConfigManager& config = *ConfigManager::shared();
    int completed = 0;
    // Only the length of the list is used, as the number of chapters to walk from 1, so a null
    // entry does not matter here.
    for (int big = 1; big <= std::ssize(profile.playerGameProgress); ++big) {
        for (int small = 1; small <= config.getSmallLevelNum(big); ++small) {
            // Adds 1 or 0. A stage without items to find passes the second test with 0 >= 0.
            completed += profile.getLevelStarNum(big, small) >= config.getLevelStarNum(big, small) &&
                         profile.getLevelCollectionNum(big, small) >= config.getLevelCollectionNum(big, small);
        }
    }
    return completed;
}

int countStars(const UnlockCondition& condition, const PlayerInfo& profile) {
    int stars = 0;
    for (const int dif : condition.condition1) stars += profile.getCollectionStarNum(dif);
    return stars;
}

int countItems(const UnlockCondition& condition, const PlayerInfo& profile) {
    // Without names the total number of found items counts; with three names of which two are
    // found, the result is 2.
    if (condition.condition1Names.empty()) return profile.getCollectionNum();
    return static_cast<int>(std::ranges::count_if(condition.condition1Names,
                                                  [&](const std::string& item) { return profile.isCollection(item); }));
}

/// Sums a query over every pair of a value of `condition1` and a value of `condition2`.
int sumOverPairs(const UnlockCondition& condition, const PlayerInfo& profile,
                 int (PlayerInfo::*query)(int, int) const) {
    // Condition lists {1, 2} and {0, 1} make four queries: (1, 0), (1, 1), (2, 0) and (2, 1). The
    // sum is kept in 64 bits because several large counts can exceed an int.
    std::int64_t sum = 0;
    for (const int first : condition.condition1) {
        for (const int second : condition.condition2) sum += (profile.*query)(first, second);
    }
    // Two counts of 2,000,000,000 are returned as 2,147,483,647 instead of wrapping to a negative
    // number, which would lock the condition again.
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

/// Nothing for a condition that always holds.
std::optional<int> measureProgress(const UnlockCondition& condition, const PlayerInfo& profile) {
    switch (condition.unlockType) {
        case UT_CompletedLevels: return countCompletedStages(profile);
        case UT_LevelsWithStars:
            // An empty list leaves the switch and so counts as unlocked. The career kinds below
            // have no such exit: an empty list gives them a progress of 0.
            if (condition.condition1.empty()) break;
            return sumOverPairs(condition, profile, &PlayerInfo::getSmallLevelNumCollectionStarNum);
        case UT_Stars:
            if (condition.condition1.empty()) break;
            return countStars(condition, profile);
        case UT_Items: return countItems(condition, profile);
        case UT_KillsByCareer: return sumOverPairs(condition, profile, &PlayerInfo::getKillCarrerNum);
        case UT_DamageByCareer: return sumOverPairs(condition, profile, &PlayerInfo::getHurtCarrerNum);
        case UT_GemsSpent: return profile.costDiamond.getValue();
        case UT_Always: break;
    }
    return std::nullopt;
}

}  // namespace

bool UnlockController::isUnlock(const UnlockCondition* condition, const PlayerInfo* profile, int& progress, int& num) {
    const std::optional<int> measured = condition && profile ? measureProgress(*condition, *profile) : std::nullopt;
    // Returns before the outputs are written, so a caller that shows them has to set them
    // beforehand.
    if (!measured) return true;
    progress = *measured;
    num = condition->num;
    // The progress is not cut off at the requirement: 12 of 10 is possible and counts as unlocked.
    return progress >= num;
}

bool UnlockController::isUnlock(const std::string& conditionId, int& progress, int& num) {
    return isUnlock(ConfigManager::shared()->getUnlockCondition(conditionId), PlayerInfo::shared(), progress, num);
}

bool UnlockController::isUnlock(const std::string& conditionId, const PlayerInfo* profile) {
    int progress = 0;
    int num = 0;
    return isUnlock(ConfigManager::shared()->getUnlockCondition(conditionId), profile, progress, num);
}

bool UnlockController::isLevelOpen(int level, const std::vector<int>& lockLevels, const std::string& requirement,
                                   const PlayerInfo* profile) {
    // An early unlock wins without a look at the requirement. The level must be counted as its
    // list counts: from 1 for unit types, from 0 for the rows of the battle resource.
    return isInArray(lockLevels, level) || isUnlock(requirement, profile);
}

}  // namespace lanehold

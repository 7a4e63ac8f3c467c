/*
 * Counts one side's progress towards a goal of one kind and tracks its camp's health. Kills,
 * items, resources and scores may all be reported, since each reaches the shared counter only if
 * it matches the kind that initWinOrLoseData has set.
 */
#include "game/profile/PlayerBattleCountData.h"

#include <algorithm>

#include "game/combat/StrongPointController.h"
#include "game/core/Utility.h"

namespace lanehold {

void PlayerBattleCountData::initWinOrLoseData(GameCountType countType, int goalNumber,
                                              const std::vector<std::string>& targets) {
    constexpr int kHealthUntilReported = 100;
    // setHealth replaces only the maximum, so a side with a camp reads 100 until setCurHealth
    // reports.
    health_ = remainHealth_ = kHealthUntilReported;
    countType_ = countType;
    goalNumber_ = goalNumber;
    targets_ = targets;
}

void PlayerBattleCountData::addKillNum(const std::string& name) {
    if (countType_ == GCT_Kills) addTargetCount(name);
}

void PlayerBattleCountData::addCollectionItem(const std::string& name) {
    if (countType_ == GCT_Items) addTargetCount(name);
}

void PlayerBattleCountData::addBattleResource(int amount) {
    if (countType_ == GCT_ResourceGathered) counter_ += amount;
}

void PlayerBattleCountData::addOccupyScore(int score) {
    if (countType_ == GCT_StrongPoints) counter_ += score;
}

void PlayerBattleCountData::addTargetCount(const std::string& name) {
    // The goal adds up all accepted names: 2 of one target and 3 of another make 5.
    if (!passesFilter(targets_, name)) return;
    ++counter_;
    ++targetCounts_[name];
}

void PlayerBattleCountData::payResetEnemyGoal() {
    targetCounts_.clear();
    counter_ = 0;
    if (countType_ == GCT_StrongPoints) StrongPointController::payResetNpcNum();
}

void PlayerBattleCountData::setCurHealth(int health) {
    // Only the top is limited. With a maximum of 80, a health of 95 becomes 80, but -5 stays,
    // because a value below 0 is what ends the battle.
    if (health_ > 0) remainHealth_ = std::min(health, health_);
}

}  // namespace lanehold

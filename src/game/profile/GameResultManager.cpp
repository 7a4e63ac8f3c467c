/*
 * Holds the countdown and the end rules of a battle and turns them into a verdict. After a reset
 * and the loading of a condition, tick lowers the time, while isLevelEnd does the judging and
 * stores the winner that isLevelWin returns.
 */
#include "game/profile/GameResultManager.h"

#include "game/config/GameEndConditionConfig.h"
#include "game/hud/HUD.h"
#include "game/profile/PlayerBattleCountData.h"

namespace lanehold {

GameResultManager* GameResultManager::shared() {
    static GameResultManager manager;
    return &manager;
}

void GameResultManager::resetData() {
    // The old timeResult_ may stay, because it is read only under a time limit, and a limit is
    // loaded together with a new value for it.
    timeLimit_ = remainTime_ = GameEndCondition::kNoTimeLimit;
    beCountEnd_ = win_ = false;
    strongPointIdxs_.clear();
}

void GameResultManager::initWinOrLoseCondition(const GameEndCondition* condition) {
    if (!condition) return;
    beCountEnd_ = condition->beCountEnd;
    timeLimit_ = remainTime_ = condition->remainTime;
    timeResult_ = condition->timeResult;
    strongPointIdxs_ = condition->strongPointIdxs;
}

void GameResultManager::tick(float dt) {
    if (!hasTimeLimit()) return;
    remainTime_ -= dt;
    if (HUD* hud = HUD::shared()) hud->setRemainTime(static_cast<int>(remainTime_));
}

void GameResultManager::payContinueGame() {
    if (hasTimeLimit() && !timeResult_) remainTime_ = timeLimit_;
}

bool GameResultManager::isLevelEnd(const PlayerBattleCountData* player, const PlayerBattleCountData* enemy) {
    if (forceWin_) return endWith(true);
    // The test is strict, so a battle with exactly 0 seconds left goes on.
    if (hasTimeLimit() && remainTime_ < 0) return endWith(timeResult_);
    if (!player || !enemy) return false;

    // A camp at exactly 0 is broken, but the battle goes on.
    if (player->getRemainHealth() < 0) return endWith(false);
    if (enemy->getRemainHealth() < 0) return endWith(true);

    if (!beCountEnd_) return false;
    if (player->isGetGoal()) return endWith(true);
    if (enemy->isGetGoal()) return endWith(false);
    return false;
}

bool GameResultManager::endWith(bool win) {
    // Tests that leave the battle running do not come here, so win_ keeps its earlier value.
    win_ = win;
    return true;
}

}  // namespace lanehold

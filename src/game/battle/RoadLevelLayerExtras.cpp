/*
 * Brings bought and won help into a running battle. Slot machine prizes are queued with due times
 * on the battle clock, and `tickBuildDely` hands them to the road as that clock passes them. A
 * paid continue restores the player's camp, blasts the enemies near it and then calls the help
 * units.
 */
#include <algorithm>

#include "game/battle/CurrentLevel.h"
#include "game/battle/InputCommand.h"
#include "game/battle/LevelAction.h"
#include "game/battle/LevelActionController.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/battle/SlotPrize.h"
#include "game/combat/DamageRules.h"
#include "game/combat/DropOutGoodsController.h"
#include "game/config/ConfigManager.h"
#include "game/core/Utility.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold {
namespace {

constexpr float kPrizeInterval = 0.5f;

/// Hurts and throws the unit, and always leaves it one point more than the blow would.
void blast(float now, Monster* unit, const LevelAttributeItem& row) {
    // With a health of 100 and a hurt of 150, `remaining` is 0, `dealt` is 100 and the unit keeps
    // 1 point. The star count gets the health really taken, while the number shown is the full
    // hurt.
    const int remaining = std::max(unit->getHealth() - row.payHurtNum, 0);
    const int dealt = unit->getHealth() - remaining;
    unit->setHealth(remaining + 1);
    unit->getContainer()->addFloatNum(unit->getFloatNumPos(), row.payHurtNum, FNT_Damage, true);
    if (dealt > 0) {
        DropOutGoodsController::dropOutGoods(unit, row.payHurtNum, false);
        BattleLevelDataManager::shared()->getPlayerBattleData()->addHurtCarrer(unit->getCarrer(), row.payHurtNum);
        StarEvaluationDataController::shared()->addHurtEnemy(unit->getNpcName(), "", "", dealt, true);
    }
    bombMonsterFly(now, unit, row.payFlySpeed);
}

}  // namespace

void RoadLevelLayer::gamblingCallBack(const std::vector<int>& reels, bool bigWin) {
    // Guards the division below; without unit types nothing is queued, but the scene still
    // resumes.
    if (const int typeCount = ConfigManager::shared()->getMonsterTypeNum(); typeCount > 0) {
        int place = 0;
        for (int value : slotPrize(reels, bigWin)) {
            const float time = curTime_ + kPrizeInterval * static_cast<float>(++place);
            // With 5 unit types, a value of 13 is monster index 3 at level 2. At clock 10, the
            // first three prizes fall due at 10.5, 11 and 11.5.
            delayedSpawns_.push_back({value % typeCount, value / typeCount, time});
        }
    }
    LevelScene::shared()->resumeFromGbm();
}

void RoadLevelLayer::tickBuildDely() {
    // Releases at most one unit a frame, and none while the clock stands still.
    if (delayedSpawns_.empty() || curTime_ <= delayedSpawns_.front().time) return;
    const buildDelay spawn = delayedSpawns_.front();
    delayedSpawns_.pop_front();
    InputCommand::buildExtraMonster(curTime_, spawn.monsterIdx, spawn.level, 1, road_);
}

void RoadLevelLayer::payRescueGame() {
    if (!road_) return;
    // The loss is taken back: the battle goes on, and a quit from now on owes no result.
    resultOwed_ = false;
    resetPlayerStrongholdHealth();
    hitFlyNearEnemy();
    createHelpMonster();
}

void RoadLevelLayer::resetPlayerStrongholdHealth() {
    road_->resetStrongholdHealth(TT_Player, curTime_);
}

void RoadLevelLayer::hitFlyNearEnemy() {
    const LevelAttributeItem& row = levelRow();
    road_->forEachMonster(TT_Enemy, [&](Monster* unit) {
        if (unit->isDeadOrEscaping() || isInArray(row.payFlyIgnoreCarrer, unit->getCarrer())) return;
        // The limit is compared with the unit's x itself, not with its distance from the camp.
        if (unit->getPositionX() < static_cast<float>(row.payHurtDis)) blast(curTime_, unit, row);
    });
}

void RoadLevelLayer::createHelpMonster() {
    LevelActionController::onPayContinueGame(curTime_, levelAction_);
}

}  // namespace lanehold

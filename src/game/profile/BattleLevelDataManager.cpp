/*
 * Passes what happens in a battle to the counters of both sides, the player's battle data and the
 * lock records, and settles the outcome in the profile. With a level bound, initLevel empties
 * these parts and fills them from its tables. From then on tick advances them and shows both goals
 * on the HUD. At the end isLevelEnd has to fix the winner first, because savePlayerBattleData only
 * reads that verdict to record the win, look for opened locks and work out the reward.
 */
#include "game/profile/BattleLevelDataManager.h"

#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/config/ShopForeverGoodsConfig.h"
#include "game/hud/HUD.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/StarEvaluationDataController.h"
#include "game/shell/AnalyticsManager.h"

namespace lanehold {

BattleLevelDataManager* BattleLevelDataManager::shared() {
    static BattleLevelDataManager manager;
    return &manager;
}

void BattleLevelDataManager::initLevel() {
    const GameEndCondition* end = level_.endCondition;
    // The resets come first because a level may have no end condition. It then keeps the reset
    // values, with no goal to reach on either side.
    getGameResultManager()->resetData();
    getGameResultManager()->initWinOrLoseCondition(end);
    playerCount_.resetData();
    enemyCount_.resetData();
    if (end) {
        playerCount_.initWinOrLoseData(end->ourCountType, end->ourCountNum, end->ourCountTarget);
        enemyCount_.initWinOrLoseData(end->enemyCountType, end->enemyCountNum, end->enemyCountTarget);
    }

    battleData_.resetData();
    battleData_.initCollectItemData(level_.dropOuts);
    reloadPlayerBattleData();
    initStar();
    battleTime_ = 0;
}

void BattleLevelDataManager::initStar() {
    StarEvaluationDataController* stars = StarEvaluationDataController::shared();
    stars->resetState();
    if (!level_.row) return;
    const auto& ids = level_.row->starCondition;
    stars->initData(ids.first, ids.second, ids.third);
}

void BattleLevelDataManager::reloadPlayerBattleData() {
    // The locks are rebuilt first, since initMonsterData asks them which unit types to leave out.
    locks_.initData(PlayerInfo::shared());
    battleData_.initMonsterData(PlayerInfo::shared()->monsterDatas, &locks_);
}

void BattleLevelDataManager::tick(float dt, float clock) {
    getGameResultManager()->tick(dt);
    battleData_.tick(dt, clock);
    if (HUD* hud = HUD::shared()) {
        hud->setOurGoalPro(playerCount_.getGamePro());
        hud->setEnemyGoalPro(enemyCount_.getGamePro());
    }
}

void BattleLevelDataManager::addBattleResource(float amount) {
    // The goal counts whole units and cuts each gain separately: 2.7 counts as 2 there, while the
    // battle data receives the full 2.7.
    playerCount_.addBattleResource(static_cast<int>(amount));
    battleData_.addBattleResource(amount);
}

void BattleLevelDataManager::addCollectionItem(const std::string& name) {
    playerCount_.addCollectionItem(name);
    battleData_.addCollectionItem(name);
}

void BattleLevelDataManager::payContinueGame() {
    // This only starts the fill-up, which the following ticks carry out. The player's own goal
    // progress is kept.
    battleData_.calBattleResourceFillUp();
    enemyCount_.payResetEnemyGoal();
    getGameResultManager()->payContinueGame();
}

void BattleLevelDataManager::savePlayerBattleData() {
    PlayerInfo* profile = PlayerInfo::shared();
    profile->addHurtCarrerDatas(battleData_.getHurtCarrerDatas());

    const bool won = isLevelWin();
    const int stars = won ? StarEvaluationDataController::shared()->getStarNum() : 0;
    // A lost battle stops at the first operand, so neither the level progress nor the star
    // collection is touched. The win has to be recorded before calUnlockData, which tests the lock
    // conditions against the profile.
    const bool firstWin = won && recordWin(stars);
    calUnlockData();

    starReward_ = won ? calReward(stars, firstWin) : 0;
    if (firstWin && level_.row)
        AnalyticsManager::onFirstWinEvent(starReward_, level_.row->name, level_.row->difficulty, stars);
    if (LevelScene* scene = LevelScene::shared(); scene && starReward_ > 0) scene->addDiamond(starReward_, false);
    profile->saveData();
}

bool BattleLevelDataManager::recordWin(int stars) const {
    PlayerInfo* profile = PlayerInfo::shared();
    profile->unLockLevelProgress();

    std::vector<std::string> items;
    getCollectionItem(items);
    const StarEvaluationDataController& conditions = *StarEvaluationDataController::shared();
    bool isNew = false;
    profile->calStarCollection(items, stars, conditions.getCurProgress(0), conditions.getCurProgress(1),
                               conditions.getCurProgress(2), isNew);
    return isNew;
}

int BattleLevelDataManager::calReward(int stars, bool firstWin) const {
    if (!level_.row) return 0;
    const ConfigManager& config = *ConfigManager::shared();
    // The fraction is kept until both scales are applied. With 25 gems, a star scale of 0.5 and a
    // first-win scale of 2, the result is 12.5 and then 25; cutting in between would pay 24.
    float product = config.getStarProductScale(stars) * static_cast<float>(level_.row->starCondition.allProduct);
    if (firstWin) product *= config.getStarFirstWinScale(stars);

    const int reward = static_cast<int>(product);
    const ShopForeverGoodsConfig* goods = config.getForeverGoodsCfg();
    const bool multiplied = reward > 0 && goods && PlayerInfo::shared()->isDiamondMultiple();
    return multiplied ? reward * goods->getDiamondMultiple() : reward;
}

void BattleLevelDataManager::calUnlockData() {
    const PlayerInfo* profile = PlayerInfo::shared();
    // Opened names are appended, so a second call without reloading the locks would list them
    // twice.
    locks_.calUnlockMonster(profile);
    locks_.calUnlockTrap(profile);
    locks_.calUnlockResLevel(profile);
}

}  // namespace lanehold

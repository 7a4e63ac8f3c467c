#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/LevelAttributeConfig.h"
#include "game/profile/GameResultManager.h"
#include "game/profile/LockDataManager.h"
#include "game/profile/PlayerBattleCountData.h"
#include "game/profile/PlayerBattleData.h"

namespace lanehold {

class BattleResourcesConfig;
class LevelConfig;
class LevelProductConfig;

/// The tables of one level, borrowed from the configuration. Any of them may be null.
struct BoundLevel {
    const LevelAttributeItem* row = nullptr;
    const LevelConfig* waves = nullptr;
    const LevelConfig* cards = nullptr;
    const LevelProductConfig* dropOuts = nullptr;
    const BattleResourcesConfig* resourceDrops = nullptr;
    const GameEndCondition* endCondition = nullptr;
};

/// The bookkeeping of the running battle. Everything on the lane reports to it, it says when the battle is decided, and
/// at the end it writes the outcome into the profile. `playerSide` is false for the enemy.
class BattleLevelDataManager {
public:
    static BattleLevelDataManager* shared();

    /// A level starts with `bindLevel`, `initLevel` and then `PlayerBattleData::initResourceData`.
    void bindLevel(const BoundLevel& level) { level_ = level; }
    void initLevel();
    void initStar();
    /// Works out the locks and the usable units again, after the profile has changed in mid-battle.
    void reloadPlayerBattleData();

    const LevelAttributeItem* getLevelAttribute() const { return level_.row; }
    const LevelConfig* getLevelConfig() const { return level_.waves; }
    const LevelConfig* getCardConfig() const { return level_.cards; }
    const LevelProductConfig* getProductConfig() const { return level_.dropOuts; }
    const BattleResourcesConfig* getBattleResourcesConfig() const { return level_.resourceDrops; }
    const GameEndCondition* getEndCondition() const { return level_.endCondition; }

    GameResultManager* getGameResultManager() const { return GameResultManager::shared(); }
    PlayerBattleData* getPlayerBattleData() { return &battleData_; }
    LockDataManager* getLDM() { return &locks_; }
    PlayerBattleCountData& getCountData(bool playerSide) { return playerSide ? playerCount_ : enemyCount_; }

    // The running battle.

    void tick(float dt, float clock);
    /// -1 for a side without a camp.
    void setHealth(bool playerSide, int maximum) { getCountData(playerSide).setHealth(maximum); }
    void setCurHealth(bool playerSide, int health) { getCountData(playerSide).setCurHealth(health); }
    void addKillNum(const std::string& name, bool playerSide) { getCountData(playerSide).addKillNum(name); }
    void addOccupyScore(int score, bool playerSide) { getCountData(playerSide).addOccupyScore(score); }
    /// For gains; spending goes to `PlayerBattleData` directly.
    void addBattleResource(float amount);
    void addCollectionItem(const std::string& name);
    /// Only counts them: the caller adds the gems to the profile.
    void addGainDiamond(int gems) { battleData_.addLevelGainDiamond(gems); }
    void getCollectionItem(std::vector<std::string>& names) const { battleData_.getCollection(names); }

    /// Unit levels count from 0.
    int getMonsterLevel(const std::string& name) const { return battleData_.getMonsterLevel(name); }
    bool isMonsterCanUse(const std::string& name) const { return battleData_.isCanUseMonster(name); }
    bool isMonsterLevelLock(const std::string& name, int level) const { return locks_.isMonsterLevelLock(name, level); }
    /// Units gain no levels during a battle, so there is nothing to list.
    void getMonsterLvUpLockData(std::map<std::string, bool>& locked) const { locked.clear(); }

    // The end.

    bool isLevelEnd() const { return getGameResultManager()->isLevelEnd(&playerCount_, &enemyCount_); }
    bool isLevelWin() const { return getGameResultManager()->isLevelWin(); }
    /// Gives a lost battle its resource and its time back, and takes the enemy's goal progress away.
    void payContinueGame();
    void setBattleTime(float seconds) { battleTime_ = seconds; }
    float getBattleTime() const { return battleTime_; }

    /// Applies the outcome to the profile and saves it. Once, after the stars have been counted.
    void savePlayerBattleData();
    /// The gems that it paid.
    int getStarAddDiamondNum() const { return starReward_; }

    void calUnlockData();
    void getUnlockNewMonster(std::vector<std::string>& names) const { locks_.getUnlockMonster(names); }
    void getUnlockNewTrap(std::vector<std::string>& ids) const { locks_.getUnlockTrap(ids); }
    bool isUnlockNewAttribute() const { return locks_.isUnlockNewAttribute(); }

private:
    /// True for the first win of the level.
    bool recordWin(int stars) const;
    int calReward(int stars, bool firstWin) const;

    BoundLevel level_;
    PlayerBattleCountData playerCount_;
    PlayerBattleCountData enemyCount_;
    PlayerBattleData battleData_;
    LockDataManager locks_;
    float battleTime_ = 0;
    int starReward_ = 0;
};

}  // namespace lanehold

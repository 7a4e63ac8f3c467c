#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/SafeNum.h"
#include "game/profile/ProfileRecords.h"

namespace lanehold {

class LevelProductConfig;
class LockDataManager;

/// The player's side of one battle: the resource that buys units and buildings, what was picked up, the harm done, and
/// the unit types at hand. It keeps the summon bar's resource display up to date.
class PlayerBattleData {
public:
    /// Leaves the limit, the speed and the clock to `initResourceData` and `startLevel`.
    void resetData();

    // The battle resource.

    /// `speed` is per second. The start amount may exceed the limit until the first step.
    void initResourceData(int limit, int speed, int start);
    /// Shows the amount and the limit.
    void readyLevel() const;
    void startLevel(float clock) { lastClock_ = clock; }
    /// Runs a fill-up, or else a free period, or else the regeneration.
    void tick(float dt, float clock);

    int getBattleRes() const { return static_cast<int>(resource_); }
    int getBattleResLimit() const { return limit_; }
    void setBattleResource(int amount);
    /// A negative amount spends. Gains that count towards a goal go through `BattleLevelDataManager`.
    void addBattleResource(float amount);

    /// Raises the amount to the limit within half a second, during which spending is free.
    void calBattleResourceFillUp();
    /// A fill-up, and after it a period in which the amount stands still whatever is spent or gained.
    void fillUpNotCostRes();
    bool canFillUpRes() const { return !fillingUp_ && !notCost_; }
    void setNotCostRes(bool notCost) { notCost_ = notCost; }
    void resetNotCostResTime();

    // What was picked up.

    void initCollectItemData(const LevelProductConfig* dropOutConfig);
    /// An id that is not among the level's collectable items is ignored.
    void addCollectionItem(const std::string& id);
    /// Appends the ids in ascending order.
    void getCollection(std::vector<std::string>& ids) const;
    void addLevelGainDiamond(int gems) { gainedGems_ += gems; }
    int getLevelGainDiamond() const { return gainedGems_; }

    // The harm done to the enemy.

    void addKillCarrer(int career);
    void addHurtCarrer(int career, int damage);
    const HurtCarrerData::Array& getHurtCarrerDatas() const { return careers_; }
    /// Damage that has not been turned into drops yet.
    int getHurtScore() const { return hurtScore_.getValue(); }
    void addHurtScore(int score) { hurtScore_.add(score); }
    void resetHurtScore() { hurtScore_.setValue(0); }

    // The unit types at hand. Their levels count from 0.

    /// Leaves out the types whose level is locked; `lockManager` may be null.
    void initMonsterData(const MonsterTypeExpData::Array& monsterRecords, const LockDataManager* lockManager);
    bool isCanUseMonster(const std::string& name) const { return monsterLevels_.contains(name); }
    int getMonsterLevel(const std::string& name) const;
    int getMonsterLevel(int slotIndex) const;

private:
    void tickFillUp(float dt, float clock);
    void tickNotCost(float dt, float clock);

    float resource_ = 0;
    int limit_ = 0;
    int speed_ = 0;
    float lastClock_ = 0;

    bool fillingUp_ = false;
    int fillUpStart_ = 0;
    float fillUpRate_ = 0;
    float fillUpElapsed_ = 0;
    bool notCost_ = false;
    float notCostRemaining_ = 0;

    /// How often each of the level's collectable items was picked up.
    std::map<std::string, int> collectedItems_;
    int gainedGems_ = 0;
    HurtCarrerData::Array careers_;
    SafeNum hurtScore_;
    /// Only the usable types.
    std::map<std::string, int> monsterLevels_;
};

}  // namespace lanehold

/*
 * Records the nearest locked level of each upgrade line when a battle starts, and checks those
 * records against the profile when it is over. The calUnlock methods work only on the lists that
 * initData has filled. An opened first level of a unit or trap yields a new name, while further
 * levels and resource upgrades raise a flag and extend a text. These results pile up until the
 * next initData or reset clears them.
 */
#include "game/profile/LockDataManager.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Log.h"
#include "game/config/BattleResourceLevelConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/core/Translation.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/UnlockController.h"

namespace lanehold {
namespace {

// A lock on one of these levels closes the whole unit or trap, so opening it is told as a new one
// and not as an upgrade. The values differ because battle levels of units start at 0 and trap
// levels at 1.
constexpr int kFirstMonsterLevel = 0;
constexpr int kFirstTrapLevel = 1;

/// Appends the line's current level if that is locked, or else its next level if that is. `rowOf` gives a level's row.
template <class RowOf>
void addNearestLock(std::vector<LockData>& locks, const PlayerInfo& profile, const std::string& name, int current,
                    const std::vector<int>& lockLevels, RowOf rowOf) {
    // At most one lock is added, as the push leaves the function. With a current level of 3, a
    // locked 3 is noted and 4 is not looked at; if 3 is open and 4 is locked, 4 is noted. A level
    // without a row, such as the one after the last, ends the search with nothing added.
    for (int step = 0; step <= 1; ++step) {
        const int level = current + step;
        const auto* row = rowOf(level);
        if (!row) return;
        if (!UnlockController::isLevelOpen(level, lockLevels, row->requirement, &profile))
            return locks.push_back({name, level, row->requirement, row->unlockInstruction});
    }
}

/// The locks whose condition the profile meets by now.
std::vector<LockData> opened(const std::vector<LockData>& locks, const PlayerInfo* profile) {
    std::vector<LockData> met;
    std::ranges::copy_if(locks, std::back_inserter(met), [&](const LockData& lock) {
        return profile && UnlockController::isUnlock(lock.conditionId, profile);
    });
    return met;
}

}  // namespace

void LockDataManager::initData(const PlayerInfo* profile) {
    // This runs before the null test, so that a null profile does not leave the locks and
    // announcements of the previous battle in place.
    reset();
    if (!profile) return;
    const ConfigManager& config = *ConfigManager::shared();

    for (const MonsterTypeExpData* monster : profile->monsterDatas) {
        const MonsterUpgradeConfigLevel* rows = monster ? config.getMonsterUpgradeConfig(monster->name) : nullptr;
        // A unit type without upgrade rows gets no lock, and isMonsterLevelLock answers false for
        // it.
        if (!rows) continue;
        // The 1 added here turns a battle level into a row number. A unit at battle level 0 has
        // rows 1 and 2 examined, and a lock found on row 2 ends up stored as level 1.
        addNearestLock(monsterLocks_, *profile, monster->name,
                       config.getMonsterLevel(monster->name, monster->typeExp) + 1, monster->lockLevels,
                       [&](int level) { return rows->getConfig(level); });
    }
    // Their rows count from 1, but a battle counts a unit's level from 0.
    for (LockData& lock : monsterLocks_) --lock.level;

    for (const TrapRecord* trap : profile->trapRecords) {
        if (!trap) continue;
        addNearestLock(trapLocks_, *profile, trap->trapUpgradeID, trap->level, trap->lockLevels,
                       [&](int level) { return config.getTrapUpgradeAttr(trap->trapUpgradeID, level); });
    }
    addNearestLock(limitLocks_, *profile, "0", profile->battleResourceLimitLevel, profile->limitLockLevels,
                   [&](int level) { return config.getBattleResourceLimitItem(level); });
    addNearestLock(speedLocks_, *profile, "1", profile->battleResourceSpeedLevel, profile->speedLockLevels,
                   [&](int level) { return config.getBattleResourceSpeedItem(level); });
}

bool LockDataManager::isMonsterLevelLock(const std::string& name, int level) const {
    // Only the nearest lock is on record. If that is level 4, asking about level 5 gives false, so
    // this answers for the current or the next level and not for the whole line.
    return std::ranges::any_of(monsterLocks_,
                               [&](const LockData& lock) { return lock.name == name && lock.level == level; });
}

void LockDataManager::calUnlockMonster(const PlayerInfo* profile) {
    // The opened locks are copied and stay in monsterLocks_ as well, so isMonsterLevelLock goes on
    // reporting them until initData runs again.
    const std::vector<LockData> locks = opened(monsterLocks_, profile);
    for (const LockData& lock : locks) {
        if (lock.level <= kFirstMonsterLevel) continue;
        logLine("\nunlock monster level:\n monster:%s\n level:%d\n requirement:%s", lock.name.c_str(), lock.level,
                lock.conditionId.c_str());
        announceAttribute(lock);
    }
    for (const LockData& lock : locks) {
        if (lock.level != kFirstMonsterLevel) continue;
        logLine("\nunlock NewMonster:\n Monster:%s\n level:%d\n requirement:%s", lock.name.c_str(), lock.level + 1,
                lock.conditionId.c_str());
        newMonsters_.push_back(lock.name);
    }
}

void LockDataManager::calUnlockTrap(const PlayerInfo* profile) {
    const std::vector<LockData> locks = opened(trapLocks_, profile);
    for (const LockData& lock : locks) {
        if (lock.level <= kFirstTrapLevel) continue;
        logLine("\nunlock trap level:\n trap:%s\n level:%d\n requirement:%s", lock.name.c_str(), lock.level,
                lock.conditionId.c_str());
        announceAttribute(lock);
    }
    // First levels get their own pass and do not touch newAttribute_, so a battle that opens only
    // a new trap reports no further level.
    for (const LockData& lock : locks) {
        if (lock.level != kFirstTrapLevel) continue;
        logLine("\nunlock NewTrap:\n trap:%s\n level:%d\n requirement:%s", lock.name.c_str(), lock.level,
                lock.conditionId.c_str());
        newTraps_.push_back(lock.name);
    }
}

void LockDataManager::calUnlockResLevel(const PlayerInfo* profile) {
    // Resource lines have no first-level case: whichever level opens is announced as an upgrade.
    // The temporary list lives until the loop ends.
    for (const LockData& lock : opened(limitLocks_, profile)) {
        logLine("\nunlock Resources Limit level:\n level:%d\n requirement:%s", lock.level, lock.conditionId.c_str());
        announceAttribute(lock);
    }
    for (const LockData& lock : opened(speedLocks_, profile)) {
        logLine("\nunlock Resources Speed level:\n level:%d\n requirement:%s", lock.level, lock.conditionId.c_str());
        announceAttribute(lock);
    }
}

void LockDataManager::announceAttribute(const LockData& lock) {
    newAttribute_ = true;
    // Nothing is put between the texts, so any separator has to be part of the localised text
    // itself.
    attributeText_ += localText(lock.unlockInstruction);
}

void LockDataManager::getUnlockMonster(std::vector<std::string>& names) const {
    names.insert(names.end(), newMonsters_.begin(), newMonsters_.end());
}

void LockDataManager::getUnlockTrap(std::vector<std::string>& ids) const {
    ids.insert(ids.end(), newTraps_.begin(), newTraps_.end());
}

}  // namespace lanehold

/*
 * Answers two yes-or-no questions by scanning the configured soldier and building types until one
 * passes. Each function finds the player's record and current level, then hands canLeaveLevel a
 * lookup for that type's upgrade rows. The price is tested first and the unlock gate second.
 * Nothing is written to the profile.
 */
#include "game/lobby/UpgradeHints.h"

#include <algorithm>
#include <vector>

#include "game/config/ConfigManager.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/UnlockController.h"

namespace lanehold {
namespace {

/// `level` counts from 1, and `rowOf` gives the upgrade row of a level, or null.
template <class RowOf>
bool canLeaveLevel(const PlayerInfo& profile, int level, const std::vector<int>& lockLevels, RowOf rowOf) {
    // The price comes from the row of the current level, while the gate below may come from the
    // next one. At level 3, row 3 sets the price and level 4 must be open.
    const auto* row = rowOf(level);
    if (!row || profile.diamondNum.getValue() < row->upgradePrice) return false;

    // At the first level, what counts is whether the soldier or building itself is open.
    const int gate = level == 1 ? 1 : level + 1;
    // A level listed here passes at once, without its requirement being checked.
    if (std::ranges::find(lockLevels, gate) != lockLevels.end()) return true;
    const auto* gateRow = rowOf(gate);
    return gateRow && UnlockController::isUnlock(gateRow->requirement, &profile);
}

}  // namespace

bool canAffordSoldierUpgrade(const PlayerInfo& profile) {
    const ConfigManager& configs = *ConfigManager::shared();
    for (int index = 0; index < configs.getMonsterTypeNum(); ++index) {
        const MonsterIndexConfig* type = configs.getMonsterIndexConfig(index);
        const MonsterTypeExpData* record = type ? profile.findMonsterData(type->typeName) : nullptr;
        if (!record) continue;

        // The level from the experience is raised by one to count from 1, and rowOf takes the one
        // off again for the config lookup.
        const int level = configs.getMonsterLevel(record->name, record->typeExp) + 1;
        const auto rowOf = [&](int number) { return configs.getMonsterUpgradeConfig(record->name, number - 1); };
        if (canLeaveLevel(profile, level, record->lockLevels, rowOf)) return true;
    }
    return false;
}

bool canAffordBuildingUpgrade(const PlayerInfo& profile) {
    const ConfigManager& configs = *ConfigManager::shared();
    for (int index = 0; index < configs.getTrapNum(); ++index) {
        const std::string& id = configs.getTrapUpgradeID(index);
        const TrapRecord* record = profile.findTrapRecord(id);
        // A building at its maximum level is skipped before any price is looked at.
        if (!record || record->level >= configs.getTrapMaxLevel(id)) continue;

        const auto rowOf = [&](int number) { return configs.getTrapUpgradeAttr(id, number); };
        if (canLeaveLevel(profile, record->level, record->lockLevels, rowOf)) return true;
    }
    return false;
}

}  // namespace lanehold

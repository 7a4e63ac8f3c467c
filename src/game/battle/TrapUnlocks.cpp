/*
 * Checks the player's trap records against the requirements in the upgrade table, for the first
 * level of every listed kind or for the level owned of a single trap.
 */
#include "game/battle/TrapUnlocks.h"

#include "game/config/ConfigManager.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/core/Utility.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/UnlockController.h"

namespace lanehold {
namespace {

constexpr int kFirstLevel = 1;

/// A level without a row asks for nothing.
bool isLevelOpen(const TrapRecord& record, int level) {
    const TrapUpgradeAttr* row = ConfigManager::shared()->getTrapUpgradeAttr(record.trapUpgradeID, level);
    return !row || UnlockController::isLevelOpen(level, record.lockLevels, row->requirement, PlayerInfo::shared());
}

}  // namespace

std::vector<std::string> unlockedTrapKinds() {
    ConfigManager* configs = ConfigManager::shared();
    std::vector<std::string> kinds;
    // Counting from 1 leaves out entry 0, the camp.
    for (int entry = 1; entry < configs->getTrapNum(); ++entry) {
        const TrapRecord* record = PlayerInfo::shared()->findTrapRecord(configs->getTrapUpgradeID(entry));
        // A kind without a record in the profile is left out.
        if (record && isLevelOpen(*record, kFirstLevel)) kinds.push_back(record->trapUpgradeID);
    }
    return kinds;
}

bool isTrapLocked(const std::string& upgradeID) {
    const TrapRecord* record = PlayerInfo::shared()->findTrapRecord(upgradeID);
    // When the first level is in `lockLevels`, the answer is false even if the owned level is not
    // open.
    return record && !isLevelOpen(*record, record->level) && !isInArray(record->lockLevels, kFirstLevel);
}

}  // namespace lanehold

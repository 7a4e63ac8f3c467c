#include "game/upgrades/UpgradeCooldown.h"

#include <algorithm>
#include <optional>

#include "engine/base/WallClock.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/profile/PlayerInfo.h"
#include "game/upgrades/UpgradeLine.h"

namespace lanehold::upgradeCooldown {
namespace {

/// The length of the soldiers' wait started in this run. The profile keeps the buildings' length but not this one.
std::optional<int> soldierWaitStarted;

SafeNum& endTime(int tab) {
    PlayerInfo* profile = PlayerInfo::shared();
    return tab == Tab_Soldiers ? profile->soldierUpgradeCoolTime : profile->trapNextUpgradeTime;
}

/// The soldiers' wait as `start` would make it.
int soldierWait(int seconds) {
    return PlayerInfo::shared()->isUpgradeCDMultiple() ? seconds / 2 : seconds;
}

/// The longest wait that any soldier's level-up starts.
int longestSoldierWait() {
    const ConfigManager* tables = ConfigManager::shared();
    int longest = 0;
    for (int index = 0; index < tables->getMonsterTypeNum(); ++index) {
        const MonsterIndexConfig* type = tables->getMonsterIndexConfig(index);
        const MonsterUpgradeConfigLevel* levels = type ? tables->getMonsterUpgradeConfig(type->typeName) : nullptr;
        if (!levels) continue;
        for (const auto& [level, row] : levels->levels) longest = std::max(longest, row->cooldownTime);
    }
    return soldierWait(longest);
}

/// The whole of the wait that runs now: what it was started with, or for a soldiers' wait started in an earlier run,
/// the longest it can have been.
int fullWait(int tab) {
    if (tab != Tab_Soldiers) return PlayerInfo::shared()->trapUpgradeCooldownTime.getValue();
    return soldierWaitStarted ? *soldierWaitStarted : longestSoldierWait();
}

}  // namespace

long secondsLeft(int tab) {
    SafeNum& end = endTime(tab);
    const std::time_t now = wallClock::seconds();
    // An end further ahead than the whole wait was set by a clock that ran ahead of this one: a clock set back since,
    // or a profile brought from another machine. It is taken as the whole wait from now, which then runs out.
    const long whole = std::max(fullWait(tab), 0);
    if (end.getValue() - now > whole) end.setValue(static_cast<int>(now + whole));
    return std::max<long>(end.getValue() - now, 0);
}

void start(int tab, int seconds) {
    PlayerInfo* profile = PlayerInfo::shared();
    if (tab != Tab_Soldiers) {
        profile->trapUpgradeCooldownTime.setValue(seconds);
    } else {
        seconds = soldierWait(seconds);
        soldierWaitStarted = seconds;
    }
    endTime(tab).setValue(static_cast<int>(wallClock::seconds() + seconds));
}

void finish(int tab) {
    start(tab, 0);
}

int finishPrice(int tab) {
    const int secondsPerGem = std::max(ConfigManager::shared()->getPrices(), 1);
    return static_cast<int>((secondsLeft(tab) + secondsPerGem - 1) / secondsPerGem);
}

}  // namespace lanehold::upgradeCooldown

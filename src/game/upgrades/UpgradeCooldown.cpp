#include "game/upgrades/UpgradeCooldown.h"

#include <algorithm>

#include "engine/base/WallClock.h"
#include "game/config/ConfigManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/upgrades/UpgradeLine.h"

namespace lanehold::upgradeCooldown {
namespace {

SafeNum& endTime(int tab) {
    PlayerInfo* profile = PlayerInfo::shared();
    return tab == Tab_Soldiers ? profile->soldierUpgradeCoolTime : profile->trapNextUpgradeTime;
}

}  // namespace

long secondsLeft(int tab) {
    return std::max<long>(endTime(tab).getValue() - wallClock::seconds(), 0);
}

void start(int tab, int seconds) {
    PlayerInfo* profile = PlayerInfo::shared();
    if (tab != Tab_Soldiers) {
        profile->trapUpgradeCooldownTime.setValue(seconds);
    } else if (profile->isUpgradeCDMultiple()) {
        seconds /= 2;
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

/*
 * Connects the battle scene to the two trap upgrade screens and to the cooldown they share. Either
 * screen may be absent, so each use looks it up first. An upgrade raises a level in the player's
 * profile and then passes its cooldown and price to one common step.
 */
#include <algorithm>

#include "game/battle/LevelScene.h"
#include "game/profile/PlayerInfo.h"
#include "game/upgrades/UpgradeCooldown.h"
#include "game/upgrades/UpgradeLine.h"
#include "game/upgrades/dormant/TrapUpgradeLayer.h"
#include "game/upgrades/dormant/TrapUpgradeSelectLayer.h"

namespace lanehold {

void LevelScene::setTrapUpgradeSelectLayerShow(bool show) {
    auto* selector = findDormant<TrapUpgradeSelectLayer>();
    if (!selector) return;
    if (show) {
        // The list, balance and cooldown are renewed before showing; hiding leaves them alone.
        selector->reloadData();
        selector->setdiamondNum(getDiamond());
        selector->initCooldownTime();
    }
    selector->setVisible(show);
}

void LevelScene::setTrapUpgradeLayerShow(const std::string& trapId) {
    auto* screen = findDormant<TrapUpgradeLayer>();
    if (!screen) return;
    screen->initShow(trapId);
    screen->initGradeData();
    screen->setShow(true);
}

bool LevelScene::isInTrapUpgreadeCooldownTime() const {
    // Both the profile's value and the time left on the buildings tab must be above zero.
    return playerInfo_->trapUpgradeCooldownTime.getValue() > 0 && upgradeCooldown::secondsLeft(Tab_Buildings) > 0;
}

void LevelScene::clearUpgradeTrapCooldownTime(int gems) {
    upgradeCooldown::finish(Tab_Buildings);
    // A negative price counts as 0, so -5 gems can't pay diamonds out. The selector reads the
    // balance after this charge.
    addDiamond(-std::max(gems, 0), true);
    if (auto* selector = findDormant<TrapUpgradeSelectLayer>()) selector->setdiamondNum(getDiamond());
    refreshTrapUpgradeCD();
}

void LevelScene::refreshTrapUpgradeCD() {
    auto* screen = findDormant<TrapUpgradeLayer>();
    if (screen && screen->isVisible()) screen->refreshCD();
}

void LevelScene::upgradeTrapLevel(const std::string& trapId, int cooldownTime, int price) {
    // Only the profile level raised differs between the three upgrade methods.
    playerInfo_->upgradeTrapGradeLEvel(trapId);
    upgradeTrap(trapId, cooldownTime, price);
}

void LevelScene::upgradeTrapEndure(const std::string& trapId, int cooldownTime, int price) {
    playerInfo_->upgradeTrapEndureLevel(trapId);
    upgradeTrap(trapId, cooldownTime, price);
}

void LevelScene::upgradeTrapBuild(const std::string& trapId, int cooldownTime, int price) {
    playerInfo_->upgradeTrapBuildLevel(trapId);
    upgradeTrap(trapId, cooldownTime, price);
}

}  // namespace lanehold

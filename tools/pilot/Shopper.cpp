/*
 * Turns gems into levels by alternating a choice and a purchase: the upgrade lines are read for
 * the cheapest wish, then the level-up screen is worked by touches to buy it. Every purchase
 * starts in the lobby and closes the screen again, so that the next can open it afresh. The choice
 * is made anew each time, since a purchase changes both the gems and the prices.
 */
#include "pilot/Shopper.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/LevelScene.h"
#include "game/hud/Lineup.h"
#include "game/upgrades/FinishCoolDownLayer.h"
#include "game/upgrades/SoldierLvUpLayer.h"
#include "game/upgrades/UpgradeCooldown.h"
#include "game/upgrades/UpgradeLine.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"

namespace lanehold {
namespace {

/// The camp, the sap's limit and its speed head the buildings.
constexpr int kBasicRows = 3;
constexpr int kTriflingGems = 5;
constexpr float kSettleSeconds = 1;
constexpr float kFlourishSeconds = 5;

/// The rows of the first `count` names that the player owns.
std::vector<int> ownedRows(UpgradeTab tab, const std::vector<std::string>& names, std::size_t count) {
    std::vector<int> rows;
    for (const std::string& name : names) {
        const int row = rowOf(tab, name);
        // A name that is not owned takes up no place: with a count of 2 and the first of three
        // names still locked, the second and third are returned. The rows keep the order of the
        // names.
        if (isOwned(tab, row) && rows.size() < count) rows.push_back(row);
    }
    return rows;
}

}  // namespace

Shopper::Shopper(Pilot& pilot, Tactics tactics, Watcher watcher)
    : pilot_(pilot), tactics_(std::move(tactics)), watcher_(std::move(watcher)) {}

bool Shopper::spendGems() {
    while (const std::optional<Wish> wish = chooseWish()) {
        if (!buy(wish->tab, wish->row)) return false;
    }
    return true;
}

std::optional<Shopper::Wish> Shopper::chooseWish() const {
    std::optional<Wish> cheapest;
    const auto consider = [&](int tab, int row) {
        const std::optional<UpgradeLine> line = UpgradeLine::at(tab, row);
        if (!line || line->isAtHighestLevel() || line->isLocked()) return;
        const int price = line->current().price;
        // Both comparisons are strict. A level for 50 gems needs at least 51 in hand, and of two
        // equal prices the one considered first stays: soldiers, then the basic rows, then the
        // other buildings.
        if (price < LevelScene::shared()->getDiamond() && (!cheapest || price < cheapest->price))
            cheapest = Wish{tab, row, price};
    };
    for (const int row : ownedRows(Tab_Soldiers, tactics_.soldiers, SoldierLineup::kLimit)) consider(Tab_Soldiers, row);
    for (int row = 0; row < kBasicRows; ++row) consider(Tab_Buildings, row);
    for (const int row : ownedRows(Tab_Buildings, tactics_.buildings, TrapLineup::kLimit)) consider(Tab_Buildings, row);
    return cheapest;
}

bool Shopper::buy(int tab, int row) {
    LevelScene& scene = *LevelScene::shared();
    const std::optional<UpgradeLine> before = UpgradeLine::at(tab, row);
    if (!before) return false;

    const int haste = upgradeCooldown::finishPrice(tab);
    // The cooldown is waited out when ending it costs over 5 gems, or when price and haste
    // together would leave no gem over. At a price of 100 and a haste of 3, 103 gems wait and 104
    // pay.
    if (haste > kTriflingGems || scene.getDiamond() <= before->current().price + haste)
        pilot_.passTime(std::chrono::seconds(upgradeCooldown::secondsLeft(tab)));
    if (!tapButton(pilot_, tab == Tab_Soldiers ? "onClickSoldier" : "onClickArchitecture")) return false;
    pilot_.run(kSettleSeconds);

    SoldierLvUpLayer* screen = scene.getSoldierLayer();
    if (!screen || !tapCell(pilot_, *screen->getList(), row, SoldierLvUpLayer::kRowSize)) return false;
    notify(watcher_, Moment::Upgrade);
    if (!tapButton(pilot_, "onClickLvUp", screen)) return false;
    // The dialog does not come up for every purchase, so its absence is no failure.
    if (auto* dialog = findScreen<FinishCoolDownLayer>(); dialog && dialog->isVisible()) {
        pilot_.run(kSettleSeconds);
        notify(watcher_, Moment::FinishCooldown);
        if (!tapButton(pilot_, "onClickFinish", dialog)) return false;
    }
    // The screen has to finish its work before it is closed. The line is then looked up again, and
    // only a higher level counts as a sale; this also keeps `spendGems` from repeating a purchase
    // that changed nothing.
    return pilot_.runUntil([screen] { return !screen->isBusy(); }, kFlourishSeconds) &&
           tapButton(pilot_, "onClickX", screen) && UpgradeLine::at(tab, row)->level() > before->level();
}

}  // namespace lanehold

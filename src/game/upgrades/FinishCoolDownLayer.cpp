/*
 * Shows one gem price for ending an upgrade cooldown and buying the level behind it. While the
 * dialog is open a timer recomputes the cooldown's share each second, and the finish button
 * charges the share last shown. The level's share is not charged here: the button passes on to the
 * caller's `onClickLvUp`. `kind_` selects the cooldown throughout.
 */
#include "game/upgrades/FinishCoolDownLayer.h"

#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/shell/AnalyticsManager.h"
#include "game/upgrades/SoldierLvUpLayer.h"
#include "game/upgrades/UpgradeCooldown.h"
#include "game/upgrades/UpgradeDisplay.h"

namespace lanehold {
namespace {

constexpr const char* kPriceTimer = "updatePrice";
constexpr float kPriceTickSeconds = 1;

}  // namespace

bool FinishCoolDownLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool FinishCoolDownLayer::bindMember(const MemberBinding& member) {
    return member.to("priceLabel", priceLabel_) || member.to("CD_hints", firstHint_) ||
           member.to("CD_hints02", secondHint_);
}

LayoutHandler FinishCoolDownLayer::resolveMenuHandler(std::string_view name) {
    return handlers(
        name, {{"onClickFinish", &FinishCoolDownLayer::onClickFinish}, {"onClickX", &FinishCoolDownLayer::onClickX}});
}

void FinishCoolDownLayer::setShow(bool show, int kind) {
    if (show) {
        // `updatePrice` reads `kind_`, so the kind has to be stored first, or the price of the
        // last opening's tab would show.
        initShow(kind);
        updatePrice();
        // It comes up at once, over the button that opened it.
        holdWhileAppearing(*this);
        schedule(kPriceTimer, kPriceTickSeconds, [this](float) { updatePrice(); });
    } else {
        unschedule(kPriceTimer);
    }
    setVisible(show);
}

void FinishCoolDownLayer::updatePrice() {
    cooldownPrice_ = upgradeCooldown::finishPrice(kind_);
    showGemPrice(priceLabel_, cooldownPrice_ + levelPrice_);
}

void FinishCoolDownLayer::onClickFinish() {
    playUISoundEffect("onClickFinish");
    // Strictly more, or a soldier's level would be refused after the cooldown was paid for.
    if (LevelScene::shared()->getDiamond() > cooldownPrice_ + levelPrice_) payForCooldown();

    // This runs even when the gems fell short and nothing was paid. A caller of another class, or
    // none, is skipped and the dialog just closes.
    if (auto* screen = dynamic_cast<SoldierLvUpLayer*>(caller_)) {
        screen->updateCoolDown();
        screen->updateDiaNum();
        screen->onClickLvUp();
    }
    setShow(false, kind_);
}

void FinishCoolDownLayer::payForCooldown() {
    upgradeCooldown::finish(kind_);
    // Takes the cooldown's share alone: with 30 for the cooldown and 200 for the level, 30 go
    // here.
    LevelScene::shared()->addDiamond(-cooldownPrice_, true);
    if (kind_ == Tab_Soldiers) {
        AnalyticsManager::onArmyFastEvent(cooldownPrice_);
    } else {
        AnalyticsManager::onArchitectureFastEvent(cooldownPrice_);
    }
}

void FinishCoolDownLayer::onClickX() {
    playUISoundEffect("onClickX");
    setShow(false, kind_);
}

}  // namespace lanehold

/*
 * Runs the level-up screen: setShow opens it on a tab, initShow selects the first row, and taps
 * move the selection. The list and the panel look up an UpgradeLine from mode_ and row_ each time
 * they are filled, so they follow the profile. A purchase goes from onClickLvUp to buy, which
 * changes the profile and sets busy_ until the timeline calls upgradeFinish. A timer running while
 * the screen is open refreshes the cooldown that decides what the button does.
 */
#include "game/upgrades/SoldierLvUpLayer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/profile/PlayerInfo.h"
#include "game/results/GameResultLayer.h"
#include "game/upgrades/LvUpCell.h"
#include "game/upgrades/UpgradeCooldown.h"

namespace lanehold {
namespace {

constexpr int kFlashZOrder = 101;
constexpr const char* kCooldownTimer = "updateCoolDown";
constexpr float kCooldownTickSeconds = 1;
constexpr const char* kPlace = "soldierLvUp";
constexpr const char* kPaidSound = "snd_ui_button_paygem_01";
constexpr const char* kRefusedSound = "snd_ui_button_fall_01";

// Shared by cellForIndex and fillPanel, so a level just bought reaches its row without reloading
// the list.
void fillCell(LvUpCell& cell, const UpgradeLine& line) {
    cell.updateContent(line.current().icon.c_str());
    cell.updateLvValue(line.level());
    cell.updateLock(line.isFirstLevelLocked());
}

}  // namespace

bool SoldierLvUpLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool SoldierLvUpLayer::bindMember(const MemberBinding& member) {
    // The panel gets the first chance at a member, and the chain stops at the first taker.
    return panel_.bindMember(member) || member.to("m_pTableViewPositionNode", listPlace_) ||
           member.to("m_pNormalViewNode", normalView_) || member.to("m_pTipsViewNode", tipsView_) ||
           member.to("m_pBackSp", backSprite_) || member.to("m_pTipsSp", tipsSprite_) ||
           member.to("m_pWhite", flash_) || member.to("m_pDiamondNum", gems_);
}

LayoutHandler SoldierLvUpLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onClickLvUp", &SoldierLvUpLayer::onClickLvUp},
                           {"onClickLock", &SoldierLvUpLayer::onClickLock},
                           {"onClickX", &SoldierLvUpLayer::onClickX},
                           {"onTipsClick", &SoldierLvUpLayer::onTipsClick},
                           {"onUpArrowClick", &SoldierLvUpLayer::onUpArrowClick},
                           {"onDownArrowClick", &SoldierLvUpLayer::onDownArrowClick}});
}

LayoutHandler SoldierLvUpLayer::resolveTimelineCall(std::string_view name) {
    // These names come from the animations. buy does not refill the panel itself: the new level
    // appears when newAvatar is called, and upgradeFinish is what lets the player act again.
    return exactHandlers(name, {{"newAvatar", &SoldierLvUpLayer::refillPanel},
                                {"upgradeFinish", &SoldierLvUpLayer::upgradeFinish},
                                {"callShowInfo", &SoldierLvUpLayer::callShowInfo},
                                {"callShowNormal", &SoldierLvUpLayer::callShowNormal},
                                {"backFinish", &SoldierLvUpLayer::backFinish},
                                {"infoFinish", &SoldierLvUpLayer::infoFinish}});
}

void SoldierLvUpLayer::postLoaded() {
    panel_.clearAttributes();
    if (flash_) flash_->setZOrder(kFlashZOrder);
}

void SoldierLvUpLayer::initTable() {
    // Both nodes come from the layout through bindMember, so this has to wait until they are
    // bound.
    if (!listPlace_ || !panel_.frame()) return;
    const Size size = listPlace_->getContentSize();
    list_ = TableView::create(*this, size, ScrollDirection::Vertical);
    // Half the area's size is taken off its position, to get from its centre to the table's
    // corner. An area of 100 by 400 at (300, 300) puts the table at (250, 100).
    list_->setPosition(listPlace_->getPosition() - Rect::at({}, size).center());
    list_->setDelegate(this);
    panel_.frame()->addChild(list_);
    list_->reloadData();
}

// Opening and closing

void SoldierLvUpLayer::setShow(bool show, int mode) {
    setVisible(show);
    if (!show) {
        panel_.removeAvatar();
        unschedule(kCooldownTimer);
        return;
    }
    // Both flags are cleared before initShow, because fillPanel reads tipsShown_ for the
    // experience bar. Clearing busy_ also frees a screen that was closed before upgradeFinish
    // came.
    tipsShown_ = false;
    busy_ = false;
    initShow(mode);
    playAppearing("show");
    schedule(kCooldownTimer, kCooldownTickSeconds, [this](float) { updateCoolDown(); });
    // Reloading comes after initShow, since the number of rows depends on mode_ and the highlight
    // on row_.
    if (list_) list_->reloadData();
}

void SoldierLvUpLayer::initShow(int mode) {
    // The mode is set first: the cooldown and the panel below are both looked up by it.
    mode_ = mode;
    const float width = winSize().width;
    // Only shrinks. A window three quarters as wide as the layout gives a scale of 0.75, and a
    // wider one leaves the scale alone.
    if (width < kLayoutSize.width && panel_.frame()) panel_.frame()->setScale(width / kLayoutSize.width);
    updateCoolDown();
    selectRow(0);
}

void SoldierLvUpLayer::onClickX() {
    playUISoundEffect("onClickX");
    // Neither raising a level nor starting a cooldown saves the profile, so closing the screen
    // does.
    PlayerInfo::shared()->saveData();
    setShow(false, mode_);
    LevelScene::shared()->setLobbyLabel(true);

    // The offer beneath may be for a level that was bought here.
    GameResultLayer* result = GameResultLayer::shared();
    if (result && result->isVisible()) result->dealPromotion();
}

// The list

TableViewCell* SoldierLvUpLayer::cellForIndex(TableView& table, int index) {
    // The cast holds because this data source gives the table no other kind of cell.
    auto* cell = static_cast<LvUpCell*>(table.dequeueCell());
    if (!cell) {
        cell = LvUpCell::create();
        cell->initData(kRowSize);
    }
    cell->updateFrame(index == row_);
    if (const std::optional<UpgradeLine> line = UpgradeLine::at(mode_, index)) fillCell(*cell, *line);
    return cell;
}

LvUpCell* SoldierLvUpLayer::cellOnScreen(int row) const {
    return list_ ? static_cast<LvUpCell*>(list_->cellAtIndex(row)) : nullptr;
}

void SoldierLvUpLayer::cellTouched(TableView& table, TableViewCell& cell) {
    if (busy_ || !isVisible()) return;
    selectRow(cell.getIndex());
    // The offset is put back after the reload, so the list stays where the player had scrolled it.
    const Vec2 offset = table.getContentOffset();
    table.reloadData();
    table.setContentOffset(offset);
}

void SoldierLvUpLayer::selectRow(int row) {
    // The old row loses its highlight while row_ still names it. The new row gets its own from
    // cellForIndex, so setShow and cellTouched reload the list afterwards.
    if (LvUpCell* cell = cellOnScreen(row_)) cell->updateFrame(false);
    row_ = row;
    refillPanel();
}

void SoldierLvUpLayer::onUpArrowClick() {
    playUISoundEffect("onUpArrowClick");
    if (!list_) return;
    const Vec2 offset = list_->getContentOffset();
    // The top of the list is the lowest offset. With a start of -300, a step from -250 would reach
    // -350 and is held at -300.
    list_->setContentOffset({offset.x, std::max(offset.y - kRowSize.height, list_->startOffset().y)});
}

void SoldierLvUpLayer::onDownArrowClick() {
    playUISoundEffect("onDownArrowClick");
    if (!list_) return;
    const Vec2 offset = list_->getContentOffset();
    // Offset 0 is the bottom end: a step from -60 would reach 40 and is held at 0.
    list_->setContentOffset({offset.x, std::min(offset.y + kRowSize.height, 0.0f)});
}

// The panel

void SoldierLvUpLayer::updateState(int row) {
    fillPanel(Tab_Soldiers, row);
}

void SoldierLvUpLayer::updateCastle(int row) {
    fillPanel(Tab_Buildings, row);
}

void SoldierLvUpLayer::fillPanel(int tab, int row) {
    // The gem count is refreshed before the lookup, so it is right even when the row has no line.
    updateDiaNum();
    panel_.prepareFor(tab);
    const std::optional<UpgradeLine> line = UpgradeLine::at(tab, row);
    if (!line) return;
    if (LvUpCell* cell = cellOnScreen(row_)) fillCell(*cell, *line);
    panel_.show(*line);
    // Soldiers alone gain experience, and the tips take the bar's place while they are shown.
    panel_.setExperienceBarVisible(tab == Tab_Soldiers && !tipsShown_);
}

void SoldierLvUpLayer::updateDiaNum() {
    if (gems_) gems_->setString(std::to_string(LevelScene::shared()->getDiamond()));
}

void SoldierLvUpLayer::onTipsClick() {
    playUISoundEffect("onTipsClick");
    if (busy_ || !tipsView_) return;
    if (tipsView_->isVisible()) {
        playAnimation("InfoToNormal");
    } else {
        // The bar goes before the animation starts. On the way back it returns in backFinish, once
        // the normal view is in place.
        panel_.setExperienceBarVisible(false);
        playAnimation("showInfo");
    }
}

void SoldierLvUpLayer::callShowInfo() {
    // Set before the refill, which would otherwise show the bar over the tips.
    tipsShown_ = true;
    refillPanel();
}

void SoldierLvUpLayer::callShowNormal() {
    tipsShown_ = false;
    refillPanel();
    // With tipsShown_ cleared, the refill has just turned the bar on for a soldier. It is hidden
    // again until backFinish.
    panel_.setExperienceBarVisible(false);
}

void SoldierLvUpLayer::backFinish() {
    if (mode_ == Tab_Soldiers) panel_.setExperienceBarVisible(true);
}

// Purchases

void SoldierLvUpLayer::onClickLvUp() {
    playUISoundEffect("onClickLvUp");
    if (busy_) return;
    const std::optional<UpgradeLine> line = UpgradeLine::at(mode_, row_);
    if (!line) return;

    // The cooldown is tested before the highest level and the price, so a click during the wait
    // never buys.
    if (!cooldownOver_) {
        offerToFinishCooldown(line->current().price);
        return;
    }
    if (!line->isAtHighestLevel()) {
        if (canAfford(*line)) {
            buy(*line);
        } else {
            playEffect(kRefusedSound);
        }
    }
    // Refreshed at once, because cooldownOver_ would otherwise stay true until the next tick, up
    // to a second after the purchase.
    updateCoolDown();
}

// A soldier's level never takes the last gem.
bool SoldierLvUpLayer::canAfford(const UpgradeLine& line) const {
    const int gems = LevelScene::shared()->getDiamond();
    // At a price of 50, a soldier's level needs 51 gems and a building's needs 50.
    return mode_ == Tab_Soldiers ? gems > line.current().price : gems >= line.current().price;
}

// The line is a snapshot, so after raise its current level is still the one being left. The price
// charged and the level reported are therefore those the player saw when clicking. The caller has
// already checked the cooldown, the highest level and the gems.
void SoldierLvUpLayer::buy(const UpgradeLine& line) {
    upgradeCooldown::start(mode_, line.current().cooldownSeconds);
    line.raise();
    LevelScene::shared()->addDiamond(-line.current().price, true);
    line.reportPurchase(kPlace);
    playAnimation("upgrade");
    busy_ = true;
    playEffect(kPaidSound);
}

void SoldierLvUpLayer::offerToFinishCooldown(int levelPrice) {
    LevelScene* scene = LevelScene::shared();
    if (scene->getDiamond() >= levelPrice) {
        scene->setFcdPrice(levelPrice);
        scene->setgFcdLayerShow(true, mode_, this);
    }
    // Played whether or not the offer opens, since the click bought no level.
    playEffect(kRefusedSound);
}

void SoldierLvUpLayer::onClickLock() {
    playUISoundEffect("onClickLock");
    LevelScene* scene = LevelScene::shared();
    // The row and tab are handed over first, so that they are in place when the payment view is
    // shown.
    scene->setLockPayIndex(row_);
    scene->setLockPayType(mode_);
    scene->setLockPayShow(true, kPlace);
}

void SoldierLvUpLayer::updateCoolDown() {
    const long secondsLeft = upgradeCooldown::secondsLeft(mode_);
    // secondsLeft never goes below 0, so an exact comparison is enough.
    cooldownOver_ = secondsLeft == 0;
    setCoolDownTime(secondsLeft);
}

void SoldierLvUpLayer::setCoolDownTime(long seconds) {
    panel_.showTimeLeft(seconds);
}

}  // namespace lanehold

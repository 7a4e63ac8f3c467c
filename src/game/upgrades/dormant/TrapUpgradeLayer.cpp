/*
 * Runs the screen that raises a trap's three levels, one page at a time. Once the layout has bound
 * the nodes, initData stores the collaborators, initShow picks the trap and caches its levels, and
 * fillPage turns one of those levels into texts, lock flags and button states. onLevelUp works
 * from the flags, price and cooldown that the last fillPage left, hands the purchase to
 * LevelScene, then reads the levels again and refills the page. setShow plays the opening and
 * closing timelines.
 */
#include "game/upgrades/dormant/TrapUpgradeLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/config/Lookup.h"
#include "game/core/Translation.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/UnlockController.h"
#include "game/shell/BoundNodes.h"
#include "game/shell/dormant/Widgets.h"

namespace lanehold {
namespace {

/// One track of the trap upgrades: its title, and what raises it.
struct PageKind {
    const char* titleKey = nullptr;
    // A member pointer, so that onLevelUp can raise whichever track is open with one call instead
    // of a branch for each page.
    void (LevelScene::*raise)(const std::string& trapId, int cooldownTime, int price) = nullptr;
};
// Indexed by TrapUpgradePageBkgState, so the order must stay the same as in that enum and in
// pages_.
constexpr std::array<PageKind, 3> kPageKinds{{{"gradeAttributte", &LevelScene::upgradeTrapLevel},
                                              {"endureAttributte", &LevelScene::upgradeTrapEndure},
                                              {"buildAttributte", &LevelScene::upgradeTrapBuild}}};

constexpr Color3 kBlinkColor{255, 255, 0};
constexpr float kBlinkFadeSeconds = 2;

void trace(const char* handler) {
    logLine("TrapUpgradeLayer::%s", handler);
}

}  // namespace

bool TrapUpgradeLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool TrapUpgradeLayer::bindMember(const MemberBinding& member) {
    // The names follow the array's order, which must match Page_Attack, Page_Endure and
    // Page_Build; swapping two would bind a tab to another track's level.
    auto& [attack, endure, build] = pages_;
    return member.to("attackItem", attack.tab) || member.to("attackPageBkg", attack.background) ||
           member.to("endureItem", endure.tab) || member.to("endurePageBkg", endure.background) ||
           member.to("buildItem", build.tab) || member.to("buildPageBkg", build.background) ||
           member.to("nextLabel", nextLabel_) || member.to("trapNameLabel", nameLabel_) ||
           member.to("attLabel", titleLabel_) || member.to("attRemainLabel", levelLabel_) ||
           member.to("instructionLabel", instructionLabel_) || member.to("costLabel", priceLabel_) ||
           member.to("levelUp", levelUpButton_) || member.to("lockUp", lockButton_) ||
           member.to("levelUpMax", highestMark_) || member.to("lockBubbleNode", bubble_) ||
           member.to("bubbleTitle", bubbleTitle_) || member.to("bubbleContent", bubbleCondition_) ||
           member.to("bubbleProTitle", bubbleProgressTitle_) || member.to("bubblePro", bubbleProgress_);
}

LayoutHandler TrapUpgradeLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onLevelUp", &TrapUpgradeLayer::onLevelUp},
                           {"onPageAttack", &TrapUpgradeLayer::onPageAttack},
                           {"onPageEndure", &TrapUpgradeLayer::onPageEndure},
                           {"onPageBuild", &TrapUpgradeLayer::onPageBuild},
                           {"onClose", &TrapUpgradeLayer::onClose},
                           {"onLockUp", &TrapUpgradeLayer::onLockUp},
                           {"onCloseBubbleUp", &TrapUpgradeLayer::onCloseBubbleUp}});
}

LayoutHandler TrapUpgradeLayer::resolveTimelineCall(std::string_view name) {
    return exactHandlers(
        name, {{"onShowAnim", &TrapUpgradeLayer::onShowAnim}, {"onCloseAnim", &TrapUpgradeLayer::onCloseAnim}});
}

void TrapUpgradeLayer::initData(LevelLayer* levelLayer, LevelScene* scene, ResourceManager* resources,
                                ConfigManager* config) {
    levelLayer_ = levelLayer;
    scene_ = scene;
    resources_ = resources;
    config_ = config;
    // The bubble's nodes are not part of this check; onLockUp tests bubble_ for null before it
    // asks whether it is visible.
    softAssert(nextLabel_ && nameLabel_ && titleLabel_ && levelLabel_ && instructionLabel_ && priceLabel_ &&
                   levelUpButton_ && lockButton_ && highestMark_,
               "the trap upgrade screen lacks a member");
    showText(bubbleProgressTitle_, localText("trapUpagerdeProgressTitle"));
    showText(bubbleTitle_, localText("trapUnLockBubbleTitle"));
    setLockBubbleShow(false);
    setVisible(false);
}

void TrapUpgradeLayer::initShow(const std::string& trapId) {
    // onLevelUp passes trapId_ itself, which makes this a self-assignment; std::string allows
    // that.
    trapId_ = trapId;
    const PlayerInfo* profile = scene_->getPlayerInfo();
    pages_[Page_Attack].level = profile->getTrapGradeLevel(trapId_);
    pages_[Page_Endure].level = profile->getTrapEndureLevel(trapId_);
    pages_[Page_Build].level = profile->getTrapBuildLevel(trapId_);

    std::string nameKey;
    // The name follows the Page_Attack level alone; the other two levels do not affect it.
    config_->getTrapUpgradeName(trapId_, pages_[Page_Attack].level, nameKey);
    showText(nameLabel_, localText(nameKey));
}

void TrapUpgradeLayer::setShow(bool show) {
    // The node has to be visible before "show" plays. Closing only starts its timeline, and
    // onCloseAnim does the hiding, so the animation can still be seen.
    if (show) setVisible(true);
    playAnim(show ? "show" : "close");
}

// A page

void TrapUpgradeLayer::fillPage(TrapUpgradePageBkgState page) {
    // The bubble may still describe a condition of the page being left, so it closes before
    // anything is refilled.
    setLockBubbleShow(false);
    showText(titleLabel_, localText(kPageKinds[page].titleKey));
    // Comes after the title text is set, so that the letter is looked up in the new title.
    if (page == Page_Endure) blinkFirstTitleLetter();
    showLevel(trackOf(page), pages_[page].level);
    setPageBkgState(page);
}

void TrapUpgradeLayer::blinkFirstTitleLetter() {
    // The letter is the label's child with tag 0; without a label or such a child nothing blinks.
    Node* letter = titleLabel_ ? titleLabel_->getChildByTag(0) : nullptr;
    if (!letter) return;
    letter->setColor(kBlinkColor);
    // One blink takes 4 seconds, 2 to fade out and 2 to fade in, and repeats without end.
    letter->runAction(
        act::repeatForever(act::sequence({act::fadeOut(kBlinkFadeSeconds), act::fadeIn(kBlinkFadeSeconds)})));
}

TrapUpgradeLayer::Track TrapUpgradeLayer::trackOf(TrapUpgradePageBkgState page) const {
    const TrapUpgradeConfig::trapAttributeItem* trap = config_->getTrapAttr(trapId_);
    // An unknown trap gives an empty track rather than a null to check for.
    if (!trap) return {};
    if (page == Page_Attack) return {trap->grades.begin(), trap->grades.end()};
    if (page == Page_Endure) return {trap->endures.begin(), trap->endures.end()};
    return {trap->builds.begin(), trap->builds.end()};
}

void TrapUpgradeLayer::showLevel(const Track& track, int level) {
    const TrapUpgradeConfig::Step* current = itemAtLevel(track, level);
    if (!current) return;
    // Both steps are used only during this call, because fillPage passes a temporary track that is
    // gone once showLevel returns.
    const TrapUpgradeConfig::Step* next = itemAtLevel(track, level + 1);

    // The cooldown belongs to the step already reached and the price to the one after it: going
    // from level 3 to 4 uses the cooldownTime of step 3 and the upgradePrice of step 4.
    upgradeCooldown_ = current->cooldownTime;
    showText(instructionLabel_, localText(current->instruction));
    showText(levelLabel_, formatText("%d/%zu", level, track.size()));

    // A snapshot that onLevelUp tests later. When the cooldown starts or ends with the page open,
    // refreshCD must refill it to bring this up to date.
    cooldownLock_ = isCooldownLock();
    // At level 1 the trap's own first level may still be locked; otherwise the next one decides.
    unlockLock_ = (level == 1 && calUnLockState(current->requirement)) || (next && calUnLockState(next->requirement));
    setLevelUpState(!next, cooldownLock_, unlockLock_);
    // There is no price to show for a trap at its last level or behind a lock, and setLevelUpState
    // has already hidden the label.
    if (!next || unlockLock_) return;
    upgradePrice_ = next->upgradePrice;
    showText(priceLabel_, std::to_string(upgradePrice_));
}

bool TrapUpgradeLayer::isCooldownLock() const {
    return scene_->isInTrapUpgreadeCooldownTime();
}

bool TrapUpgradeLayer::calUnLockState(const std::string& conditionId) {
    int progress = 0;
    int target = 1;
    // An empty id means no condition and counts as met. An unmet one also rewrites the bubble, so
    // the last unmet condition asked about is the one described. At level 1, showLevel asks about
    // the next step only if the current one is met, which keeps the earlier obstacle in the
    // bubble.
    if (conditionId.empty() || UnlockController::isUnlock(conditionId, progress, target)) return false;

    std::string descriptionKey;
    config_->getUnlockConditionDescription(conditionId, descriptionKey);
    showText(bubbleCondition_, localText(descriptionKey));
    showText(bubbleProgress_, formatText("%d/%d", progress, target));
    return true;
}

void TrapUpgradeLayer::setLevelUpState(bool atMaxLevel, bool /*cooldownLock*/, bool locked) {
    atMaxLevel_ = atMaxLevel;
    // Exactly one of three results shows: the level-up button with its price, the lock button, or
    // the highest mark. The lock wins: at level 1 of a track with a single step whose condition is
    // unmet, the trap is both at its maximum and locked, and gets the lock button.
    const bool forSale = !locked && !atMaxLevel;
    showIfBound(nextLabel_, false);
    widgets::offer(levelUpButton_, forSale);
    showIfBound(priceLabel_, forSale);
    widgets::offer(lockButton_, locked);
    showIfBound(highestMark_, atMaxLevel && !locked);
}

void TrapUpgradeLayer::setPageBkgState(TrapUpgradePageBkgState page) {
    page_ = page;
    for (Page& each : pages_) {
        // Compared by address, as a Page does not carry its own index.
        const bool current = &each == &pages_[page];
        showIfBound(each.background, current);
        // The open page's tab is disabled, while the other two stay available for switching.
        if (each.tab) each.tab->setEnabled(!current);
    }
}

void TrapUpgradeLayer::setLockBubbleShow(bool show) {
    showIfBound(bubble_, show);
}

// Touches and handlers

void TrapUpgradeLayer::onTouchEnded(const Touch&) {
    // The screen may have been hidden since the touch began, so visibility is tested again.
    if (isVisible()) setLockBubbleShow(false);
}

void TrapUpgradeLayer::onLevelUp() {
    trace("onLevelUp");
    // Owning exactly the price is enough. The flags and the price are those of the last fillPage,
    // not fresh ones.
    if (cooldownLock_ || atMaxLevel_ || upgradePrice_ > scene_->getDiamond()) return;
    (scene_->*kPageKinds[page_].raise)(trapId_, upgradeCooldown_, upgradePrice_);
    // The cached levels must be read again before the page is filled, or it would still show the
    // level from before the purchase.
    initShow(trapId_);
    fillPage(page_);
    playUISoundEffect("onLevelUp");
}

void TrapUpgradeLayer::traceAndSound(const char* handler) {
    trace(handler);
    playUISoundEffect(handler);
}

void TrapUpgradeLayer::onPageAttack() {
    traceAndSound("onPageAttack");
    initGradeData();
}

void TrapUpgradeLayer::onPageEndure() {
    traceAndSound("onPageEndure");
    initEndureData();
}

void TrapUpgradeLayer::onPageBuild() {
    traceAndSound("onPageBuild");
    initBuildData();
}

void TrapUpgradeLayer::onClose() {
    traceAndSound("onClose");
    setShow(false);
}

void TrapUpgradeLayer::onLockUp() {
    trace("onLockUp");
    // The lock button toggles the bubble; its text was already written by calUnLockState when the
    // page was filled.
    if (bubble_) setLockBubbleShow(!bubble_->isVisible());
}

void TrapUpgradeLayer::onCloseBubbleUp() {
    trace("onCloseBubbleUp");
    setLockBubbleShow(false);
}

void TrapUpgradeLayer::onShowAnim() {
    trace("onShowAnim");
}

void TrapUpgradeLayer::onCloseAnim() {
    trace("onCloseAnim");
    setVisible(false);
}

}  // namespace lanehold

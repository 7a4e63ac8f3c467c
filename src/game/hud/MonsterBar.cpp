/*
 * Draws the slots of the summon bar and turns a touch on one of them into a summon. setIndexInfo
 * gives a slot its picture, cost and flags; updateBuildProgress combines the cooldown pushed in
 * with the player's battle resource into `ready` and the slot's colours. A touch goes from
 * onTouchBegan through findSlotAt and canSummon to summon, where the callback makes the unit and
 * only then the resource is charged. Picture, mask and forbid mark are built here, not bound from
 * the layout, so a slot has none of them until setIndexInfo has run.
 */
#include "game/hud/MonsterBar.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressTimer.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/hud/HudGeometry.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

// Back to front within a slot: the cooldown mask covers picture, cost and level, while the forbid
// mark stays above the mask.
enum SlotOrder : int { kPictureZ = 0, kCostZ, kTriangleZ, kLevelZ, kMaskZ, kForbidZ, kLockZ };
enum BarOrder : int { kClockFaceZ = 7, kClockZ };

constexpr Color3 kAffordable{255, 182, 0};
constexpr Color3 kTooDear{255, 0, 0};
constexpr Color3 kLit{255, 255, 255};
constexpr Color3 kDimmed{128, 128, 128};
constexpr std::uint8_t kSweepOpacity = 128;

constexpr double kCooledDown = 0.9999;
/// The forbid mark stays this far inside the unit's picture.
constexpr float kForbidInset = 5;
constexpr Vec2 kClockCentre{0.5f, 0.4f};
constexpr int kNoMonster = -1;

using Slot = MonsterBar::BuildInfo;

PlayerBattleData& purse() {
    return *BattleLevelDataManager::shared()->getPlayerBattleData();
}

Sprite* makeSprite(std::string_view picture) {
    return ResourceManager::shared()->createSpriteByImagePath(picture);
}

/// A half-clear sector over `under`, at its scale, that runs down clockwise.
ProgressTimer* makeSweep(std::string_view picture, const Node& under) {
    ProgressTimer* sweep = ProgressTimer::create(makeSprite(picture));
    sweep->setScaleX(under.getScaleX());
    sweep->setScaleY(under.getScaleY());
    sweep->setOpacity(kSweepOpacity);
    sweep->setReverseDirection(true);
    return sweep;
}

/// Puts `fresh` in the middle of the slot, in place of the piece it had.
template <class Piece>
void replacePiece(Slot& slot, ObjRef<Piece>& piece, Piece* fresh, SlotOrder zOrder) {
    // The old piece must go while `piece` still names it; after the assignment it would be left
    // behind in the slot.
    slot.base->removeChild(piece);
    piece = fresh;
    fresh->setPosition(Rect::at({}, slot.base->getContentSize()).center());
    slot.base->addChild(fresh, zOrder);
}

void makeForbidMark(Slot& slot) {
    Sprite* mark = makeSprite("texture/InGame.pkg/forbid.png");
    const Size room = slot.picture->getContentSize();
    const Size size = mark->getContentSize();
    // An empty sprite would divide by zero. The smaller ratio keeps the mark's shape: in an 80 by
    // 60 picture a 100 by 100 mark gets min(0.7, 0.5) = 0.5.
    if (size.width > 0 && size.height > 0) {
        mark->setScale(
            std::min((room.width - 2 * kForbidInset) / size.width, (room.height - 2 * kForbidInset) / size.height));
    }
    replacePiece(slot, slot.forbidMark, mark, kForbidZ);
}

// Expects slot.cost to be set already. The picture comes first because makeForbidMark measures it.
// The forbid mark is built once and then only shown or hidden, whereas picture and mask are new
// each time, so the caller must follow with updateBuildProgress to give the mask its percentage
// and the picture its tint.
void showOffer(Slot& slot, const std::string& imagePath, int level) {
    replacePiece(slot, slot.picture, makeSprite(imagePath), kPictureZ);
    slot.triangle->setZOrder(kTriangleZ);
    slot.costLabel->setString(std::to_string(slot.cost));
    slot.levelLabel->setZOrder(kLevelZ);
    slot.levelLabel->setString(std::to_string(level));

    if (!slot.forbidMark) makeForbidMark(slot);
    slot.forbidMark->setVisible(slot.forbidden);
    replacePiece(slot, slot.cooldownMask, makeSweep("texture/Monster.pkg/monsterMark.png", *slot.base), kMaskZ);
}

/// The player's choice when there is one; otherwise each slot holds the unit type of its own number.
int monsterInSlot(int slot) {
    RoadLevelLayer* battle = RoadLevelLayer::shared();
    if (!battle || !battle->isHandSelect() || battle->getRoadSeletedSoldier().empty()) return slot;
    const std::vector<std::string>& chosen = battle->getRoadSeletedSoldier();
    // With three units chosen, slot 2 gives the third and slot 3 gives kNoMonster, which summon
    // refuses.
    return slot < std::ssize(chosen) ? ConfigManager::shared()->getMicIdx(chosen[slot]) : kNoMonster;
}

/// The first tutorial waits for a summon.
void resumeAfterSummon() {
    if (LevelScene* scene = LevelScene::shared()) scene->setNewGuideShow(false);
    if (RoadLevelLayer* battle = RoadLevelLayer::shared()) battle->setLevelState(LS_InGame);
}

}  // namespace

MonsterBar::MonsterBar() = default;

MonsterBar::~MonsterBar() {
    // A bar initialised later may have taken over shared_, and the end of this one must not clear
    // that.
    if (shared_ == this) shared_ = nullptr;
}

bool MonsterBar::init() {
    shared_ = this;
    setTouchEnabled(true);
    setVisible(false);
    return UIBase::init();
}

// The four pieces bound per slot are those isBound asks for; hasSlot rejects a slot that lacks
// one.
bool MonsterBar::bindMember(const MemberBinding& member) {
    return member.to("money", moneyLabel_) || member.to("background", background_) ||
           member.to("resourcesLabel", resourcesLabel_) || member.to("resourcesLimitLabel", resourcesLimitLabel_) ||
           member.to("goldIcon", goldIcon_) || member.to("clockIcon", clockIcon_) ||
           member.to("autoPickSp", autoPickSp_) || member.to("monster", slots_, &Slot::base) ||
           member.to("res", slots_, &Slot::costLabel) || member.to("lv", slots_, &Slot::levelLabel) ||
           member.to("triangle", slots_, &Slot::triangle);
}

// None of these handlers summons: onSelect only hides the button's normal image, and the touch
// itself is judged in onTouchBegan.
LayoutHandler MonsterBar::resolveMenuHandler(std::string_view name) {
    return exactHandlers(name, {{"onTouchFly", &MonsterBar::onTouchFly},
                                {"onSelect0", &MonsterBar::onSelect},
                                {"onSelect1", &MonsterBar::onSelect},
                                {"onSelect2", &MonsterBar::onSelect},
                                {"onSelect3", &MonsterBar::onSelect},
                                {"onSelect4", &MonsterBar::onSelect}});
}

void MonsterBar::postLoaded() {
    if (clockIcon_) makeRefillClock();
    setScale(winSize().width / kStripWidth);
}

void MonsterBar::makeRefillClock() {
    clockIcon_->setZOrder(kClockFaceZ);
    refillClock_ = makeSweep("texture/Monster.pkg/monsterTime.png", *clockIcon_);
    refillClock_->setColor(kDimmed);
    refillClock_->setMidpoint(kClockCentre);
    refillClock_->setPosition(clockIcon_->getPosition());
    addChild(refillClock_, kClockZ);
    setClockProShow(false);
}

// The next onTouchFly then plays "fly_in", while on a new bar, whose folded_ starts true, it plays
// "fly_out".
void MonsterBar::reset() {
    folded_ = false;
    setClockProShow(false);
}

void MonsterBar::checkAutoPcik() {
    if (autoPickSp_) autoPickSp_->setVisible(PlayerInfo::shared()->isAutoCollect());
}

void MonsterBar::setIndexInfo(int slot, const std::string& imagePath, int cost, bool forbidden, int level) {
    if (!hasSlot(slot)) return;
    Slot& info = slots_[slot];
    info.locked = imagePath.empty();
    info.forbidden = forbidden;
    info.base->setVisible(!info.locked);
    info.costLabel->setZOrder(kCostZ);
    if (info.locked) {
        replacePiece(info, info.picture, makeSprite("texture/Monster.pkg/monsterLock.png"), kLockZ);
    } else {
        info.cost = cost;
        showOffer(info, imagePath, level);
        updateBuildProgress(slot, info.progress);
    }
    updateCellsState();
}

void MonsterBar::updateBuildProgress(int slot, float progress) {
    if (!hasSlot(slot)) return;
    Slot& info = slots_[slot];
    const bool cooledDown = static_cast<double>(progress) > kCooledDown;
    const bool affordable = info.cost <= purse().getBattleRes();
    info.progress = progress;
    // A cost equal to the resource is affordable. Locked and forbidden are left to canSummon, so
    // isComplete can be true for a slot that will not summon.
    info.ready = cooledDown && affordable;

    // The mask covers what is left of the cooldown: progress 0.25 gives 75 percent, and 1 gives 0.
    if (info.cooldownMask) info.cooldownMask->setPercentage((1 - progress) * 100);
    info.costLabel->setColor(affordable ? kAffordable : kTooDear);
    for (Sprite* piece : {info.base.get(), info.picture.get(), info.triangle.get()}) {
        if (piece) piece->setColor(info.ready ? kLit : kDimmed);
    }
    if (cooledDown) updateCellsState();
}

void MonsterBar::setResNum(int amount) {
    if (resourcesLabel_) resourcesLabel_->setString(std::to_string(amount));
}

void MonsterBar::setResLimitNum(int limit) {
    if (resourcesLimitLabel_) resourcesLimitLabel_->setString(formatText("/%d", limit));
}

void MonsterBar::setClockProShow(bool show) {
    if (refillClock_) refillClock_->setVisible(show);
    if (clockIcon_) clockIcon_->setVisible(show);
}

void MonsterBar::updateClockPro(float percent) {
    if (refillClock_) refillClock_->setPercentage(percent);
}

Vec2 MonsterBar::getSlotPos(int slot) const {
    return hasSlot(slot) ? worldPositionOf(slots_[slot].base) : Vec2{};
}

Vec2 MonsterBar::getAddResourcePos() const {
    return worldPositionOf(goldIcon_);
}

// Returns true for a touch on the background even when no slot answers it. With a battle present,
// only its in-game and tutorial states let touches in; without one the state is not asked.
bool MonsterBar::onTouchBegan(const Touch& touch) {
    const RoadLevelLayer* battle = RoadLevelLayer::shared();
    if (!isVisible() || (battle && !battle->isInGame() && !battle->isTeach())) return false;
    if (!isStrictlyInside(background_, touch.getLocation())) return false;

    const std::optional<int> slot = findSlotAt(touch.getLocation());
    if (slot && slots_[*slot].canSummon()) summon(*slot);
    return true;
}

std::optional<int> MonsterBar::findSlotAt(Vec2 location) const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (isStrictlyInside(slots_[slot].base, location)) return slot;
    }
    return std::nullopt;
}

void MonsterBar::summon(int slot) {
    Slot& info = slots_[slot];
    const int monsterIdx = monsterInSlot(slot);
    // `ready` dates from the slot's last progress update, so the resource is compared again. With
    // 50 in the purse and two ready slots at 30 each, the first summon leaves 20 and the second is
    // refused here, before the callback is asked.
    const bool possible = callback_ && monsterIdx != kNoMonster && purse().getBattleRes() >= info.cost;
    if (!possible || !callback_->onSelect(monsterIdx, slot)) return playEffect("snd_ui_button_fall_01");

    // The new cooldown reaches the bar only with the next step, and a second finger may come before it.
    info.ready = false;
    purse().addBattleResource(static_cast<float>(-info.cost));
    // In a running battle this sets the state it already has; in the tutorial it ends the wait.
    resumeAfterSummon();
    playEffect("snd_ui_button_click_01");
}

void MonsterBar::onTouchFly() {
    playAnimation(folded_ ? "fly_out" : "fly_in");
    folded_ = !folded_;
}

void MonsterBar::onSelect(Node* sender) {
    const auto* item = dynamic_cast<MenuItem*>(sender);
    if (item && item->getNormalImage()) item->getNormalImage()->setVisible(false);
}

}  // namespace lanehold

/*
 * Runs the ring of trap offers around a building spot, from showing it to paying for the trap.
 * calTrapData fills the offers from the player's records, and updateTrapData then marks which ones
 * the battle resource covers. A first tap selects an affordable offer and a second tap on it goes
 * on to checkBuildTrap. Building waits for the end of the closing animation, where beginBuildTrap
 * checks battle and price once more. The selection therefore has to outlive the call that starts
 * the closing.
 */
#include "game/hud/BuildSelectRing.h"

#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/InputCommand.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/Trap.h"
#include "game/config/ConfigManager.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/core/ResourceManager.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/StarEvaluationDataController.h"
#include "game/profile/UnlockController.h"

namespace lanehold {
namespace {

constexpr Color3 kAffordable{255, 255, 255};
constexpr Color3 kTooDear{255, 0, 0};

/// The trap list begins with the camp, which is not on offer.
const std::string& trapKindAt(int place) {
    // Shifted by one to skip the camp, so place 0 reads entry 1. Offers and building both go
    // through here and so agree on the kind.
    return ConfigManager::shared()->getTrapUpgradeID(place + 1);
}

/// Between the open ring and the window's edge.
constexpr float kMarginInView = 4;

/// The pictures' extent below `node`, in the space that `toSpace` maps the node into.
std::optional<Rect> pictureSpan(const Node& node, const Transform& toSpace) {
    std::optional<Rect> span;
    // Only sprites count towards the span. Other nodes add nothing themselves, but their children
    // are still visited.
    if (dynamic_cast<const Sprite*>(&node)) span = toSpace.apply(Rect::at({}, node.getContentSize()));
    for (const Node* child : node.getChildren()) {
        const std::optional<Rect> inner = pictureSpan(*child, toSpace * child->nodeToParent());
        if (inner) span = span ? span->united(*inner) : *inner;
    }
    return span;
}

/// How far the span `low`..`high` moves to lie within `first`..`last`; one that cannot is centred on it.
float shiftInto(float low, float high, float first, float last) {
    // With limits 4 and 796, a span of -20..100 moves by 24. A span of 0..1000 is too long and
    // moves by -100, to lie evenly around 400.
    if (high - low > last - first) return (first + last - low - high) / 2;
    if (low < first) return first - low;
    if (high > last) return last - high;
    return 0;
}

/// The ring can finish closing after its battle has been left or restarted.
bool isUnderWay(const RoadLevelLayer* battle) {
    return battle && battle->getRoad() && battle->getLevelState() != LS_Ready;
}

}  // namespace

bool BuildSelectRing::init() {
    setTouchEnabled(true);
    setVisible(false);
    return UIBase::init();
}

// Measured as the layout stands, before a timeline has scaled or turned anything.
void BuildSelectRing::postLoaded() {
    // The extent is kept in the ring's own space, so it stays usable wherever the ring is moved
    // later. A layout without pictures gets an empty rectangle.
    reach_ = pictureSpan(*this, {}).value_or(Rect{});
}

Vec2 BuildSelectRing::shiftIntoView() const {
    const Rect shown = nodeToWorld().apply(reach_);
    const Size window = winSize();
    return {shiftInto(shown.minX(), shown.maxX(), kMarginInView, window.width - kMarginInView),
            shiftInto(shown.minY(), shown.maxY(), kMarginInView, window.height - kMarginInView)};
}

void BuildSelectRing::keepOffersInView() {
    const Vec2 shift = shiftIntoView();
    if (shift == Vec2{}) return;
    // The shift is measured in world space, so it is added there and the result is mapped back
    // into the parent's space. Adding it straight to the position would go wrong under a scaled
    // parent.
    const Vec2 place = convertToWorldSpace({}) + shift;
    setPosition(getParent() ? getParent()->convertToNodeSpace(place) : place);
}

bool BuildSelectRing::bindMember(const MemberBinding& member) {
    return member.to("allBackGround", background_) || member.to("trapIcon", slots_, &Slot::trapIcon) ||
           member.to("lockIcon", slots_, &Slot::lockIcon) || member.to("checkIcon", slots_, &Slot::checkIcon) ||
           member.to("buildTrapBkg", slots_, &Slot::background) || member.to("lvLabel", slots_, &Slot::levelLabel) ||
           member.to("costLabel", slots_, &Slot::costLabel);
}

LayoutHandler BuildSelectRing::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onUpTrapUp", &BuildSelectRing::onUpTrapUp},
                           {"onLeftTrapUp", &BuildSelectRing::onLeftTrapUp},
                           {"onRightTrapUp", &BuildSelectRing::onRightTrapUp}});
}

LayoutHandler BuildSelectRing::resolveTimelineCall(std::string_view name) {
    return exactHandlers(
        name, {{"onShowAnim", &BuildSelectRing::onShowAnim}, {"onCloseAnim", &BuildSelectRing::onCloseAnim}});
}

void BuildSelectRing::calTrapData() {
    for (int place = 0; place < kPlaceCount; ++place) makeOffer(place);
}

void BuildSelectRing::makeOffer(int place) {
    Slot& slot = slots_[place];
    // Cleared first, so a place that has no record, is locked or lacks its configuration keeps no
    // offer from an earlier call. This also drops the affordable mark, so updateTrapData has to
    // run again afterwards.
    slot.offer = {};

    const ConfigManager& configs = *ConfigManager::shared();
    const PlayerInfo* player = PlayerInfo::shared();
    const std::string& kind = trapKindAt(place);
    const TrapRecord* record = player->findTrapRecord(kind);
    const TrapUpgradeAttr* row = record ? configs.getTrapUpgradeAttr(kind, record->level) : nullptr;
    // Both the upgrade row and the trap's own configuration must exist for the recorded level.
    // Otherwise the slot's pictures and labels stay as they were.
    if (!row || !configs.getTrapConfig(kind, record->level)) return;

    const bool open = UnlockController::isLevelOpen(record->level, record->lockLevels, row->requirement, player);
    // A locked trap gets no offer, yet its icon, level and price are still shown below, together
    // with the lock.
    if (open) slot.offer = {.price = row->buyPrice, .level = record->level};

    ResourceManager::shared()->updateSpriteTextureByImagePath(slot.trapIcon, row->buildIcon);
    if (slot.lockIcon) slot.lockIcon->setVisible(!open);
    if (slot.levelLabel) slot.levelLabel->setString(formatText("LV.%d", record->level));
    if (slot.costLabel) slot.costLabel->setString(std::to_string(row->buyPrice));
}

void BuildSelectRing::updateTrapData(int battleResource) {
    for (Slot& slot : slots_) {
        // Places without an offer are passed over, and their price keeps its colour.
        if (slot.offer.level <= 0) continue;
        // Having exactly the price is enough.
        slot.offer.affordable = battleResource >= slot.offer.price;
        if (slot.costLabel) slot.costLabel->setColor(slot.offer.affordable ? kAffordable : kTooDear);
    }
}

void BuildSelectRing::setShow(bool show) {
    // Closing neither hides the ring nor clears the selection: onCloseAnim does the hiding and
    // then needs the selection to build.
    if (!show) return playAnimation("close");
    setVisible(true);
    playAnimation("show");
    selected_.reset();
    setCheckIconShow();
}

void BuildSelectRing::setCheckIconShow() {
    for (int place = 0; place < kPlaceCount; ++place) {
        // An empty selection equals no place, so every mark is hidden after a reset.
        if (Sprite* mark = slots_[place].checkIcon) mark->setVisible(place == selected_);
    }
}

void BuildSelectRing::onTrapUp(Place place, const char* handlerName) {
    logLine("%s", handlerName);
    playUISoundEffect(handlerName);
    if (!slots_[place].offer.affordable) return;
    // The first tap only moves the mark here. Tapping another affordable place changes the choice
    // instead of confirming it.
    if (selected_ == place) return checkBuildTrap();
    selected_ = place;
    setCheckIconShow();
}

void BuildSelectRing::onShowAnim() {
    logLine("BuildSelectRing::onShowAnim");
}

void BuildSelectRing::onCloseAnim() {
    logLine("BuildSelectRing::onCloseAnim");
    setVisible(false);
    beginBuildTrap();
}

void BuildSelectRing::beginBuildTrap() {
    // The choice is taken out before any check can return, so one selection leads to at most one
    // attempt to build.
    const std::optional<int> place = std::exchange(selected_, std::nullopt);
    RoadLevelLayer* battle = RoadLevelLayer::shared();
    if (!place || !isUnderWay(battle)) return;

    // A summon may have spent the resource while the ring was closing.
    const trapPriceData& offer = slots_[*place].offer;
    PlayerBattleData& purse = *BattleLevelDataManager::shared()->getPlayerBattleData();
    if (purse.getBattleRes() < offer.price) return;

    const std::string& kind = trapKindAt(*place);
    // The level comes from the offer and not from the player's record, so what is built matches
    // the price that was shown.
    const TrapConfig* config = ConfigManager::shared()->getTrapConfig(kind, offer.level);
    Trap* trap = InputCommand::buildTrap(config, battle->getRoad(), spotID_, posInRoad_, TT_Player);
    // Nothing has been paid or counted yet, so a failed build costs the player nothing.
    if (!trap) return;

    trap->setUpgradeID(kind);
    StarEvaluationDataController::shared()->addUseTrap(kind, 1);
    // Spending is adding a negative amount; a price of 50 adds -50. A free trap leaves the purse
    // untouched.
    if (offer.price > 0) purse.addBattleResource(static_cast<float>(-offer.price));
    battle->getRoad()->hideFoundation(spotID_);
    // The icon is filed under the trap's own ID, not under the spot.
    battle->createTowerIcon(std::to_string(trap->getID()), trap);
}

}  // namespace lanehold

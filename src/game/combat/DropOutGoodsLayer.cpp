/*
 * Carries a taken drop from where it was to its reward. The star conditions count the drop as it
 * is taken, but its worth is credited at the end of the flight, just before the drop is removed.
 * Gems and battle resource fly to their counters; everything else leaves by the edge of the
 * screen, or is settled at once if it lies too low for that. A label with the gain plays beside
 * the flight and removes itself.
 */
#include "game/combat/DropOutGoodsLayer.h"

#include "engine/action/Actions.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/combat/DropOutGoods.h"
#include "game/hud/HUD.h"
#include "game/hud/MonsterBar.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/StarEvaluationDataController.h"
#include "game/shell/AnalyticsManager.h"

namespace lanehold {
namespace {

/// Pixels per second, towards a counter and towards the edge of the screen.
constexpr float kCounterSpeed = 1280;
constexpr float kEdgeSpeed = 1600;
/// Items have no counter: they leave the screen here.
constexpr Vec2 kItemExit{0, 320};

constexpr Color3 kLabelColor{251, 251, 132};
constexpr float kLabelScale = 0.24f;
constexpr float kLabelPopScale = 0.288f;

// Without a HUD or level scene the drop flies to the layer's origin, so it still arrives and is
// credited.
Vec2 counterOf(const DropOutGoods* goods) {
    if (goods->isDiamond()) return HUD::shared() ? HUD::shared()->getDiamondIconPos() : Vec2{};
    return LevelScene::shared() ? LevelScene::shared()->getAddBattleResourcePos() : Vec2{};
}

void credit(const DropOutGoods* goods) {
    if (goods->isCollection()) {
        BattleLevelDataManager::shared()->addCollectionItem(goods->getName());
    } else if (goods->isDiamond()) {
        BattleLevelDataManager::shared()->addGainDiamond(goods->getValue());
        LevelScene::shared()->addDiamond(goods->getValue(), false);
    } else if (goods->isBattleResource()) {
        collectBattleResource(goods->getValue());
    }
}

}  // namespace

DropOutGoodsLayer::DropOutGoodsLayer() {
    shared_ = this;
}

DropOutGoodsLayer::~DropOutGoodsLayer() {
    // A newer layer may already have taken the place, and must not be cleared by the old one's
    // end.
    if (shared_ == this) shared_ = nullptr;
}

void DropOutGoodsLayer::addItem(DropOutGoods* goods, Vec2 worldPoint) {
    // The drop may have been taken while it blinked or faded.
    goods->setIconOpacity(kOpaque);
    StarEvaluationDataController::shared()->addCollection(goods->getName());
    const Vec2 start = convertToNodeSpace(worldPoint);
    goods->setPosition(start);
    addChild(goods);

    const bool hasCounter = goods->isDiamond() || goods->isBattleResource();
    const float labelShift = goods->isBattleResource() ? 0 : goods->getContentSize().width / 2;
    addDescri(goods->getText(), start + Vec2{labelShift, 0}, !hasCounter);

    if (hasCounter) {
        const Vec2 counter = counterOf(goods);
        // The time follows from the distance: 640 pixels take half a second.
        flyTo(goods, counter, start.distanceTo(counter) / kCounterSpeed);
    } else if (start.y > kItemExit.y) {
        // Timed by the horizontal distance alone: from x 800 it takes half a second, whatever the
        // height.
        flyTo(goods, kItemExit, start.x / kEdgeSpeed);
    } else {
        callbackRemoveActionWhenDidAction(goods);
    }
}

void DropOutGoodsLayer::flyTo(DropOutGoods* goods, Vec2 destination, float seconds) {
    goods->runAction(act::sequence(
        {act::moveTo(seconds, destination), act::call([this, goods] { callbackRemoveActionWhenDidAction(goods); })}));
}

void DropOutGoodsLayer::callbackRemoveActionWhenDidAction(DropOutGoods* goods) {
    AnalyticsManager::reportOnce("firstCollect", &AnalyticsManager::onFirstCollect);
    // The credit reads the drop, and removal may destroy it, so this order must stay.
    credit(goods);
    removeChild(goods);
}

void DropOutGoodsLayer::addDescri(const std::string& text, Vec2 point, bool isCollected) {
    // Such an item is removed without a flight, so it gets no label either.
    if (isCollected && point.y <= kItemExit.y) return;
    BitmapLabel* label = BitmapLabel::create(text, "fonts/num03.fnt");
    if (!label) return;
    label->setColor(kLabelColor);
    label->setScale(kLabelScale);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(point);
    addChild(label);

    // An item's label climbs as far as the item started above the exit height, in about the time
    // of the item's flight. A counter's label swells, shrinks back and rests, 1.1 seconds in all.
    Action* show =
        isCollected
            ? act::moveBy(point.x / kEdgeSpeed, {0, point.y - kItemExit.y})
            : act::sequence({act::scaleTo(0.2f, kLabelPopScale), act::scaleTo(0.4f, kLabelScale), act::delay(0.5f)});
    label->runAction(act::sequence({show, act::removeSelf()}));
}

void collectBattleResource(int amount) {
    // The bar is optional; without it the amount still counts.
    if (MonsterBar* bar = MonsterBar::shared()) bar->playAddResAnim();
    BattleLevelDataManager::shared()->addBattleResource(static_cast<float>(amount));
    StarEvaluationDataController::shared()->addCollectionRes(amount);
}

}  // namespace lanehold

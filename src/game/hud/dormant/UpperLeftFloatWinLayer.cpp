/*
 * Builds a money panel with a pause button and passes taps on either to the battle scene.
 * `initData` has to run first: it stores the scene, makes both items and the number, and leaves
 * the layer and the pause button hidden. Everything else works through the pointers it sets, so
 * before it a hit test answers false and the money's target is the zero point.
 */
#include "game/hud/dormant/UpperLeftFloatWinLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/shell/BoundNodes.h"

namespace lanehold {
namespace {

constexpr int kMenuZ = 2;
constexpr const char* kMoneyPicture = "texture/InGame.pkg/moneyBkg.png";
constexpr float kPauseGap = 10;
constexpr float kCornerInset = 5;
/// Of the number from the panel's right end and from its middle.
constexpr Vec2 kNumberOffset{-30, -4};
/// Of the point where money arrives, from the panel's left end and from its middle.
constexpr float kArrivalX = 15;

}  // namespace

void UpperLeftFloatWinLayer::initData(ResourceManager* /*resources*/, LevelScene* scene) {
    scene_ = scene;
    Menu& menu = *addMenu(kMenuZ);
    moneyItem_ = addItem(menu, {kMoneyPicture, kMoneyPicture}, {}, [this] { onMoney(); });
    pauseItem_ =
        addItem(menu, {"texture/InGame.pkg/pause.png", "texture/InGame.pkg/pauseD.png"}, {}, [this] { onPause(); });
    pauseItem_->setVisible(false);

    // The pause button's height is reserved even while it is hidden, so showing it later moves
    // nothing. A button 40 high puts the money panel at y = 50.
    const float pauseHeight = pauseItem_->getContentSize().height;
    const Size money = moneyItem_->getContentSize();
    moneyItem_->setPosition(0, pauseHeight + kPauseGap);
    fitToMenu(menu, {money.width, pauseHeight + kPauseGap + money.height});
    moneyLabel_ = addNumber(moneyItem_->getPosition() + Vec2{money.width, money.height / 2} + kNumberOffset);

    // Subtracting the layer's own height leaves the inset above it: in a window 640 high, a layer
    // 100 high goes to y = 535.
    setPosition(kCornerInset, winSize().height - getContentSize().height - kCornerInset);
    setVisible(false);
}

// One null check covers both items, as `initData` sets them together.
bool UpperLeftFloatWinLayer::isInHitArea(Vec2 worldPoint) const {
    if (!moneyItem_) return false;
    return moneyItem_->containsWorldPoint(worldPoint) ||
           (pauseItem_->isVisible() && pauseItem_->containsWorldPoint(worldPoint));
}

void UpperLeftFloatWinLayer::setMoneyNum(int money) {
    showText(moneyLabel_, formatText("%d", money));
}

Vec2 UpperLeftFloatWinLayer::getMoneyPos() const {
    if (!moneyItem_) return {};
    const Vec2 arrival{kArrivalX, moneyItem_->getContentSize().height / 2};
    // The item's position is in its parent's space, so the parent does the conversion.
    return moneyItem_->getParent()->convertToWorldSpace(moneyItem_->getPosition() + arrival);
}

void UpperLeftFloatWinLayer::setPauseItemVisible(bool show) {
    showIfBound(pauseItem_, show);
}

void UpperLeftFloatWinLayer::onMoney() {
    trace("onMoney");
    if (scene_) scene_->addMoney();
}

void UpperLeftFloatWinLayer::onPause() {
    trace("onPause");
    if (scene_) scene_->setPauseLayerShow(true);
}

}  // namespace lanehold

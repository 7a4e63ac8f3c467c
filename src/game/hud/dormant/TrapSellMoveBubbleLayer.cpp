/*
 * Builds a bubble with a move and a sell button over a background picture, and passes either press
 * to the level scene before hiding itself. The buttons are placed around the layer's origin rather
 * than inside its content rectangle, so the touch test is replaced by one on the background.
 */
#include "game/hud/dormant/TrapSellMoveBubbleLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"

namespace lanehold {
namespace {

enum ZOrder : int { kBackgroundZ = 1, kMenuZ = 2 };

/// Where the buttons' bottom-left corners lie, in their own widths from the background's left and right ends, and in
/// their own heights above its middle.
constexpr float kMoveFromLeft = 1.125f;
// Negative because it is added to the right end, which moves the button back inside.
constexpr float kSellFromRight = -1.5f;
constexpr float kButtonRise = 3.0f / 8;

}  // namespace

void TrapSellMoveBubbleLayer::initData(Vec2 point, LevelScene* scene, ResourceManager* /*resources*/) {
    scene_ = scene;
    background_ = widgets::addPicture(*this, "texture/InGame.pkg/movesellbkg.png", {}, kBackgroundZ);
    const Size background = background_->getContentSize();
    Menu& menu = *addMenu(kMenuZ);
    moveItem_ = addItem(
        menu, {"texture/InGame.pkg/move.png", "texture/InGame.pkg/move.png", "texture/InGame.pkg/moveUnenale.png"}, {},
        [this] { onMove(); });
    MenuItem* sell = addItem(menu, {"texture/InGame.pkg/sell.png"}, {}, [this] { onSell(); });

    const Size move = moveItem_->getContentSize();
    // The item had to exist before its size could place it. With a background 200 wide and buttons
    // of 40 by 40, move gets x = -100 + 45 = -55 and sell x = 100 - 60 = 40, both at y = 15.
    moveItem_->setPosition(-background.width / 2 + kMoveFromLeft * move.width, kButtonRise * move.height);
    const Size sold = sell->getContentSize();
    sell->setPosition(background.width / 2 + kSellFromRight * sold.width, kButtonRise * sold.height);
    fitToMenu(menu, background);
    setPos(point);
}

bool TrapSellMoveBubbleLayer::isInHitArea(Vec2 worldPoint) const {
    // The inherited test refuses negative x, where the move button lies. Before `initData` there
    // is no background, and nothing is hit.
    return background_ && background_->containsWorldPoint(worldPoint);
}

void TrapSellMoveBubbleLayer::setMoveItemEnable(bool enabled) {
    if (moveItem_) moveItem_->setEnabled(enabled);
}

void TrapSellMoveBubbleLayer::onSell() {
    trace("onSell");
    if (scene_) scene_->sellTrap();
    setVisible(false);
}

void TrapSellMoveBubbleLayer::onMove() {
    trace("onMove");
    if (scene_) scene_->beginMoveTrap();
    setVisible(false);
}

}  // namespace lanehold

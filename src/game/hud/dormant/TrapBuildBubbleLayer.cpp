/*
 * Puts a one-picture button on a point and sizes the layer to that picture, so that the inherited
 * touch test covers it.
 */
#include "game/hud/dormant/TrapBuildBubbleLayer.h"

#include "engine/ui/Menu.h"

namespace lanehold {

void TrapBuildBubbleLayer::initData(Vec2 point, LevelScene* scene, ResourceManager* /*resources*/) {
    scene_ = scene;
    constexpr const char* kBubble = "texture/InGame.pkg/bubble.png";
    Menu& menu = *addMenu(0);
    const MenuItem* bubble = addItem(menu, {kBubble, kBubble}, {}, [this] { onBubble(); });
    fitToMenu(menu, bubble->getContentSize());
    setPos(point);
}

void TrapBuildBubbleLayer::onBubble() {
    trace("onBubble");
    // The bubble is only hidden, not removed, so it can be shown again.
    setVisible(false);
}

}  // namespace lanehold

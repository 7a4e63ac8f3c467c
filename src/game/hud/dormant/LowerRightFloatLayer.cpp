/*
 * Places a single back button at the window's right edge and has the level scene show the lobby
 * when it is pressed.
 */
#include "game/hud/dormant/LowerRightFloatLayer.h"

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"

namespace lanehold {
namespace {

constexpr int kMenuZ = 1;
constexpr const char* kBackPicture = "texture/UI.pkg/back.png";
constexpr float kRightInset = 4;

}  // namespace

void LowerRightFloatLayer::initData(LevelScene* scene) {
    scene_ = scene;
    Menu& menu = *addMenu(kMenuZ);
    const MenuItem* back = addItem(menu, {kBackPicture, kBackPicture}, {}, [this] { onBack(); });
    fitToMenu(menu, back->getContentSize());
    // Needs the size that `fitToMenu` has just set: in a window 960 wide, a button 80 wide gets x
    // = 960 - 80 - 4 = 876.
    setPosition(winSize().width - getContentSize().width - kRightInset, 0);
    setVisible(false);
}

void LowerRightFloatLayer::onBack() {
    trace("onBack");
    if (scene_) scene_->setLobbyShow(true);
}

}  // namespace lanehold

/*
 * Lays two picture buttons side by side in the corner and passes a press on the first to the level
 * scene. `initData` has to run before the layer is shown, since it creates the menu and stores the
 * scene.
 */
#include "game/hud/dormant/LowerLeftFloatWinLayer.h"

#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"

namespace lanehold {
namespace {

constexpr int kMenuZ = 1;
constexpr Vec2 kCorner{5, 5};

}  // namespace

void LowerLeftFloatWinLayer::initData(ResourceManager* /*resources*/, LevelScene* scene) {
    scene_ = scene;
    Menu& menu = *addMenu(kMenuZ);
    const MenuItem* upgrade =
        addItem(menu, {"texture/InGame.pkg/button_upgrade_normal.png", "texture/InGame.pkg/button_upgrade_select.png"},
                {}, [this] { onUpgrade(); });
    // The second button starts where the first ends: with an upgrade picture 64 wide it stands at
    // x = 64.
    const Size upgradeSize = upgrade->getContentSize();
    addItem(menu, {"texture/InGame.pkg/button_level_normal.png", "texture/InGame.pkg/button_level_select.png"},
            {upgradeSize.width, 0}, [this] { onLevel(); });
    fitToMenu(menu, upgradeSize);
    setPosition(kCorner);
    setVisible(false);
}

void LowerLeftFloatWinLayer::onUpgrade() {
    trace("onUpgrade");
    if (scene_) scene_->setTrapUpgradeSelectLayerShow(true);
}

void LowerLeftFloatWinLayer::onLevel() {
    trace("onLevel");
}

}  // namespace lanehold

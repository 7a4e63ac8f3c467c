/*
 * Builds a small corner panel with two buttons and sends their presses to the battle scene.
 * initData() has to follow creation, since it makes the menu, sizes the panel and stores the
 * scene; a second call would add a second menu. The two buttons reach the scene by different
 * routes: exit asks the panel's parent, close uses the stored pointer.
 */
#include "game/results/dormant/ExitGameLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/core/ResourceManager.h"
#include "game/shell/dormant/Widgets.h"

namespace lanehold {
namespace {

constexpr Color4 kPanel{255, 255, 255, 255};
constexpr const char* kExitPicture = "texture/InGame.pkg/exitGame.png";
constexpr const char* kClosePicture = "texture/InGame.pkg/close.png";
constexpr float kButtonGap = 10;
constexpr float kMargin = 5;

}  // namespace

ExitGameLayer::ExitGameLayer() : ColorLayer(kPanel) {}

bool ExitGameLayer::init() {
    setTouchEnabled(true);
    return ColorLayer::init();
}

void ExitGameLayer::initData(ResourceManager* resources, LevelScene* scene) {
    resources_ = resources;
    scene_ = scene;
    // A null manager falls back to the shared one, so the pictures can still be found.
    const ResourceManager& pictures = resources ? *resources : *ResourceManager::shared();

    Menu* menu = Menu::create();
    MenuItem* exit =
        widgets::addButton(*menu, pictures, {kExitPicture, kExitPicture}, [this, menu] { menuCallback(menu); });
    MenuItem* close =
        widgets::addButton(*menu, pictures, {kClosePicture, kClosePicture}, [this, menu] { menuPauseCallback(menu); });
    const Size exitSize = exit->getContentSize();
    const float closeHeight = close->getContentSize().height;
    // With lower-left anchors the positions below are corners, so the heights simply add up. A
    // close button 40 high puts the exit button at 50, and with an exit button 60 high the menu is
    // 110 high.
    for (MenuItem* button : {exit, close}) button->setAnchorPoint({0, 0});
    close->setPosition(0, 0);
    exit->setPosition(0, closeHeight + kButtonGap);

    const Size menuSize{exitSize.width, closeHeight + kButtonGap + exitSize.height};
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    menu->setContentSize(menuSize);
    addChild(menu, 1);

    setAnchorPoint({0, 0});
    setContentSize(menuSize);
    // The position is the lower-left corner too: on a screen 640 high, a panel of 110 sits at 525
    // and its top edge ends 5 below the screen's.
    setPosition(kMargin, winSize().height - menuSize.height - kMargin);
}

void ExitGameLayer::menuCallback(Node* /*sender*/) {
    // The cast gives null for a missing parent or one of another type, and the button then does
    // nothing, even if scene_ is set.
    if (auto* levelScene = dynamic_cast<LevelScene*>(getParent())) levelScene->exitGame();
}

void ExitGameLayer::menuPauseCallback(Node* /*sender*/) {
    if (scene_) scene_->setPauseLayerShow(true);
}

bool ExitGameLayer::onTouchBegan(const Touch& touch) {
    return widgets::takesTouchInside(*this, touch, "ExitGameLayer::onTouchBegan");
}

void ExitGameLayer::onTouchCancelled(const Touch& /*touch*/) {
    logLine("ExitGameLayer::onTouchCancelled");
}

void ExitGameLayer::onExit() {
    logLine("ExitGameLayer::onExit");
    ColorLayer::onExit();
}

}  // namespace lanehold

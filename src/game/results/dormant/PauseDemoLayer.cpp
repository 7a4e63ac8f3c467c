/*
 * Lays a pause veil with a caption and a continue button over the battle and pops it in.
 * initData() does the building and must follow creation; it ends by starting showAction(). The
 * continue button does not hide the veil itself but asks the stored scene to do so.
 */
#include "game/results/dormant/PauseDemoLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/OutlineLabel.h"
#include "game/battle/LevelScene.h"
#include "game/core/ResourceManager.h"
#include "game/shell/dormant/Widgets.h"

namespace lanehold {
namespace {

// The low last value keeps the white veil mostly transparent, so the battle shows through.
constexpr Color4 kVeil{255, 255, 255, 60};
constexpr const char* kContinuePicture = "texture/InGame.pkg/continue.png";
constexpr const char* kCaption = "Pause";
constexpr const char* kCaptionFont = "Arial";
constexpr float kCaptionSize = 100;
constexpr Color3 kCaptionColor{251, 251, 132};
constexpr float kCaptionRise = 20;
constexpr float kButtonGap = 10;

}  // namespace

PauseDemoLayer::PauseDemoLayer() : ColorLayer(kVeil) {}

bool PauseDemoLayer::init() {
    setTouchEnabled(true);
    return ColorLayer::init();
}

void PauseDemoLayer::initData(ResourceManager* resources, LevelScene* scene) {
    resources_ = resources;
    scene_ = scene;
    const Size screen = winSize();
    // The veil pops in about the middle of the screen, which it still covers.
    setAnchorPoint({0.5f, 0.5f});
    // Scaling works about the anchor, so a centred anchor needs a centred position, or the veil
    // would shift off the screen.
    setPosition(widgets::pointAt(screen, {0.5f, 0.5f}));

    Menu* menu = Menu::create();
    const ResourceManager& pictures = resources ? *resources : *ResourceManager::shared();
    MenuItem* button =
        widgets::addButton(*menu, pictures, {kContinuePicture, kContinuePicture}, [this, menu] { menuCallback(menu); });
    const float buttonHeight = button->getContentSize().height;
    menu->setContentSize(button->getContentSize());
    // On a screen 640 high with a button 60 high, the menu lies at 250 and the caption below at
    // 340, on either side of the middle at 320.
    menu->setPosition(screen.width / 2, screen.height / 2 - buttonHeight - kButtonGap);
    addChild(menu, 1);

    OutlineLabel* caption = OutlineLabel::create(kCaption, kCaptionFont, kCaptionSize);
    caption->setColor(kCaptionColor);
    caption->setPosition(screen.width / 2, screen.height / 2 + kCaptionRise);
    addChild(caption, 2);

    showAction();
}

void PauseDemoLayer::showAction() {
    // The first step takes no time and hides the veil, so the pop starts from nothing at whatever
    // scale it had. It grows to 1.05 by 0.06 seconds, shrinks to 0.95 by 0.14 and settles at 1 by
    // 0.22; the last step must be 1 to cover the screen again.
    runAction(act::sequence({act::scaleTo(0, 0), act::scaleTo(0.06f, 1.05f), act::scaleTo(0.08f, 0.95f),
                             act::scaleTo(0.08f, 1),
                             act::callWithNode([this](Node* node) { callbackRemoveActionWhenDidAction(node); })}));
}

void PauseDemoLayer::menuCallback(Node* /*sender*/) {
    // Without a scene the button has no effect.
    if (scene_) scene_->setPauseDemoLayerShow(false);
}

void PauseDemoLayer::callbackRemoveActionWhenDidAction(Node* node) {
    // Despite its name, this only logs that the pop has ended; the veil stays in place.
    if (node) logLine("PauseDemoLayer::callbackRemoveActionWhenDidAction");
}

bool PauseDemoLayer::onTouchBegan(const Touch& touch) {
    return widgets::takesTouchInside(*this, touch, "PauseDemoLayer::onTouchBegan");
}

void PauseDemoLayer::onExit() {
    logLine("PauseDemoLayer::onExit");
    ColorLayer::onExit();
}

}  // namespace lanehold

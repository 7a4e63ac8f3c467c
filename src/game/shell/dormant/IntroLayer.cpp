/*
 * Sets up a menu with one play button, whose press pops the running scene and so uncovers the one
 * that IntroScene was pushed over.
 */
#include "game/shell/dormant/IntroLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "game/shell/dormant/Widgets.h"

namespace lanehold {
namespace {

constexpr const char* kPack = "texture/UI.pkg.plist";
constexpr widgets::ButtonLooks kPlayLooks{"texture/UI.pkg/playButton.png", "texture/UI.pkg/playButtonDown.png"};

}  // namespace

IntroLayer::IntroLayer() {
    logLine("introLayer::IntroLayer");
}

IntroLayer::~IntroLayer() {
    logLine("~IntroLayer");
}

bool IntroLayer::init() {
    if (!Layer::init()) return false;
    // The pack has to be loaded before addButton, which fetches both pictures from this manager.
    loadResourceByPath(&resources_, kPack);
    Menu* menu = widgets::addMenu(*this, {}, 1);
    MenuItem* play = widgets::addButton(*menu, resources_, kPlayLooks, [this] { onPlay(); });
    const Size button = play->getContentSize();
    // The position is that of the button's centre. In a window 960 wide, a button of 200 by 80
    // goes to (860, 40) and touches the right and bottom edges.
    play->setPosition(winSize().width - button.width / 2, button.height / 2);
    return true;
}

void IntroLayer::onEnter() {
    logLine("IntroLayer::onEnter");
    Layer::onEnter();
}

void IntroLayer::onPlay() {
    Director::shared().popScene();
}

}  // namespace lanehold

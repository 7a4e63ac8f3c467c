/*
 * Puts an IntroLayer into the scene and pushes it with a slide. Pushing instead of replacing keeps
 * the scene below on the stack, which FrameLayer relies on to be entered again after the pop.
 */
#include "game/shell/dormant/IntroScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/shell/dormant/IntroLayer.h"

namespace lanehold {
namespace {

constexpr Transition kSlideIn{Transition::Kind::SlideFromLeft, 0.5f};

}  // namespace

IntroScene::IntroScene() {
    logLine("IntroScene::IntroScene");
}

IntroScene::~IntroScene() {
    logLine("~IntroScene");
}

void IntroScene::runThisScene() {
    IntroLayer* layer = IntroLayer::create();
    if (!layer) {
        logLine("IntroScene::runThisScene() failed");
        return;
    }
    logLine("IntroScene::runThisScene()");
    addChild(layer);
    Director::shared().pushScene(this, kSlideIn);
}

}  // namespace lanehold

/*
 * Adds a FrameLayer before replacing the running scene, so that the layer enters along with it and
 * can pick what follows. If no layer can be made, the running scene stays.
 */
#include "game/shell/dormant/FrameScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/shell/dormant/FrameLayer.h"

namespace lanehold {

void FrameScene::runThisScene() {
    FrameLayer* layer = FrameLayer::create();
    if (!layer) {
        logLine("FrameScene::runThisScene() failed");
        return;
    }
    logLine("FrameScene::runThisScene()");
    addChild(layer);
    Director::shared().replaceScene(this);
}

}  // namespace lanehold

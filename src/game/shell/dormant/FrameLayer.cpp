/*
 * Chooses what to do each time the layer enters a scene, according to enterSceneType_. With the
 * intro type, the first entry pushes IntroScene and changes the type to level; when the intro is
 * popped, this layer enters again and goes on to LevelScene. The steps are virtual, so a subclass
 * can replace one without touching the dispatch.
 */
#include "game/shell/dormant/FrameLayer.h"

#include <sys/time.h>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ProgressTimer.h"
#include "game/battle/LevelScene.h"
#include "game/shell/Switches.h"
#include "game/shell/dormant/IntroScene.h"

namespace lanehold {
namespace {

// The microsecond difference may be negative and still adds up correctly. From 10 s 900000 µs to
// 12 s 100000 µs it gives 2000 - 800 = 1200 ms.
double millisecondsSinceLaunch() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<double>(now.tv_sec - appBeginTime.tv_sec) * 1000.0 +
           static_cast<double>(now.tv_usec - appBeginTime.tv_usec) / 1000.0;
}

}  // namespace

void FrameLayer::onEnter() {
    logLine("FrameLayer::onEnter()");
    Layer::onEnter();
    switch (enterSceneType_) {
        case SceneType_Intro: introScene(); break;
        case SceneType_Login: initLogin(); break;
        case SceneType_LoadingGame: loadingGameScene(); break;
        case SceneType_Level: levelScene(); break;
        case SceneType_EndGame: endGame(); break;
        default: break;
    }
}

void FrameLayer::introScene() {
    logLine("FrameLayer::introScene()");
    IntroScene* intro = IntroScene::create();
    if (!intro) {
        logLine("FrameLayer::introScene() failed");
        return;
    }
    intro->runThisScene();
    // Without this change the entry after the intro would push the intro again. It is skipped when
    // no intro could be made.
    enterSceneType_ = SceneType_Level;
}

void FrameLayer::endGame() {
    Director::shared().popScene();
    logLine("FrameLayer::endGame");
}

void FrameLayer::levelScene() {
    LevelScene* scene = LevelScene::create();
    if (!scene) {
        logLine("FrameLayer::levelScene() failed");
        return;
    }
    scene->runThisScene();
}

// Milliseconds over seconds is a thousandth of the share; a tenth of that is a percentage.
void FrameLayer::setLoadingPro() {
    if (!progressBar_) return;
    const double percentage = millisecondsSinceLaunch() / expectedLoadingTime_ / 10;
    progressBar_->setPercentage(static_cast<float>(percentage));
}

}  // namespace lanehold

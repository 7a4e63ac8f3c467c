/*
 * Brings up the title: language and interface sounds first, then the layout, then the scene change
 * and the intro. The layout is read by UILoader::readAlone, with no UIManager involved, so this
 * code does the remaining setup itself. When no title comes back, giveUp shows a message and ends
 * the program with a failure code.
 */
#include "game/shell/WelcomeScene.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Director.h"
#include "game/config/ConfigManager.h"
#include "game/core/Translation.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/UILoader.h"
#include "game/shell/WelcomeLayer.h"

namespace lanehold {
namespace {

constexpr const char* kTitleLayout = "ccb/WelcomLayer.ccbi";

using WelcomeLayerLoader = UILoader<WelcomeLayer>;

void giveUp() {
    logLine("Load UI error! file = %s", kTitleLayout);
    Director::shared().showMessageBox(formatText("The game cannot start: %s is missing or damaged.", kTitleLayout),
                                      "Lanehold");
    Director::shared().end(EXIT_FAILURE);
}

}  // namespace

void WelcomeScene::runThisScene() {
    Translation::initLanguage();
    ConfigManager::shared()->loadUISound();

    titleLayer_ = WelcomeLayerLoader::readAlone("WelcomeLayer", kTitleLayout);
    // Leaves before replaceScene, so a failed load never puts an empty scene on show.
    if (!titleLayer_) return giveUp();

    addChild(titleLayer_);
    Director::shared().replaceScene(this);
    // readAlone attaches no timeline manager. It has to be set before playAni, which plays the
    // intro animation.
    titleLayer_->setAnimManager(TimelineManager::of(titleLayer_));
    titleLayer_->initEffectMusic();
    titleLayer_->playAni();
}

void WelcomeScene::onEnter() {
    Scene::onEnter();
    AnalyticsManager::reportOnce("firstCover", AnalyticsManager::onFirstCover);
}

}  // namespace lanehold

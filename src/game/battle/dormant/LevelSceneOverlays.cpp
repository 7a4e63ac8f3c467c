/*
 * Puts an end panel over the running battle scene and leaves the battle by popping that scene off
 * the director's stack.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/battle/LevelScene.h"
#include "game/core/ResourceManager.h"
#include "game/results/dormant/ExitGameLayer.h"
#include "game/shell/Switches.h"

namespace lanehold {
namespace {

constexpr int kEndGameLayerZ = 74;
constexpr int kEndGameLayerTag = 74;
constexpr const char* kEndGameMusic = "background-music-aac.mp3";

}  // namespace

void LevelScene::createEndGameLayer() {
    ExitGameLayer* panel = ExitGameLayer::create();
    if (!panel) return;
    // The panel gets its data before it joins the scene, and without a panel the music stays as it
    // was.
    panel->initData(ResourceManager::shared(), this);
    addChild(panel, kEndGameLayerZ, kEndGameLayerTag);
    logLine("LevelScene::createEndGameLayer()");
    if (isHaveMusic) audio().playMusic(kEndGameMusic, true);
}

void LevelScene::exitGame() {
    Director::shared().popScene();
}

}  // namespace lanehold

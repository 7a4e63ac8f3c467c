/*
 * Puts the battle's overlay screens into the scene and shows them on request. Each loader first
 * looks for a screen of its own type and does nothing if it is there, so repeated calls do not
 * stack copies. The screens read from layout files may fail to load, in which case the scene goes
 * on without them.
 */
#include "engine/base/Log.h"
#include "engine/layout/TimelineManager.h"
#include "game/battle/LevelScene.h"
#include "game/core/ResourceManager.h"
#include "game/hud/dormant/GameBattleDataLayer.h"
#include "game/hud/dormant/LowerLeftFloatWinLayer.h"
#include "game/hud/dormant/TrapBuildBubbleLayer.h"
#include "game/hud/dormant/TrapLockDescriptionLayer.h"
#include "game/shell/UILoader.h"

namespace lanehold {
namespace {

// Each number serves as both drawing order and tag, so a change here moves the layer and renames
// it at once. Higher layers cover lower ones.
enum Depth : int {
    kBuildBubbleLayer = 72,
    kBattleDataLayer = 76,
    kLowerLeftLayer = 81,
    kTrapLockLayer = 86,
};

/// Reads a layout that knows no screen class but this one, and gives the screen its timelines. Null, after a log line,
/// when the file gives no such screen.
template <class Screen>
Screen* readAlone(const char* className, const std::string& path) {
    Screen* screen = UILoader<Screen>::readAlone(className, path);
    if (!screen) {
        logLine("Load UI error! file = %s", path.c_str());
        return nullptr;
    }
    screen->setAnimationMgr(TimelineManager::of(screen));
    return screen;
}

}  // namespace

void LevelScene::loadingGameBattleDataLayer() {
    if (findDormant<GameBattleDataLayer>()) return;
    auto* panel = readAlone<GameBattleDataLayer>("GameBattleDataLayer", "ccb/GameBattleDataLayer.ccbi");
    if (!panel) return;
    // Loading only prepares the panel; it stays out of sight until it is made visible.
    panel->setVisible(false);
    panel->setPauseItemVisible(false);
    addChild(panel, kBattleDataLayer, kBattleDataLayer);
}

void LevelScene::loadingTrapLockDescriptionLayer() {
    if (findDormant<TrapLockDescriptionLayer>()) return;
    auto* popup = readAlone<TrapLockDescriptionLayer>("TrapLockDescriptionLayer", "ccb/TrapLockDescriptionLayer.ccbi");
    if (!popup) return;
    popup->setVisible(false);
    addChild(popup, kTrapLockLayer, kTrapLockLayer);
}

// Needs the popup to be loaded already, and does nothing otherwise. The text is filled in before
// the popup appears, so the last trap's is not seen.
void LevelScene::setTrapLockDescriptionShow(const std::string& trapId) {
    auto* popup = findDormant<TrapLockDescriptionLayer>();
    if (!popup) return;
    popup->initShow(trapId);
    popup->setVisible(true);
}

void LevelScene::loadingLowerLeftFloatWinLayer() {
    if (findDormant<LowerLeftFloatWinLayer>()) return;
    auto* buttons = LowerLeftFloatWinLayer::create();
    buttons->initData(ResourceManager::shared(), this);
    addChild(buttons, kLowerLeftLayer, kLowerLeftLayer);
}

// Needs no loader: the first call builds the bubble at the point, and later ones move that same
// bubble and show it again.
void LevelScene::setTrapBuildBubbleShow(Vec2 point) {
    if (auto* bubble = findDormant<TrapBuildBubbleLayer>()) {
        bubble->setPos(point);
        bubble->setVisible(true);
        return;
    }
    auto* bubble = TrapBuildBubbleLayer::create();
    bubble->initData(point, this, ResourceManager::shared());
    addChild(bubble, kBuildBubbleLayer, kBuildBubbleLayer);
}

void LevelScene::startLevel() {
    logLine("LevelScene::startLevel");
}

}  // namespace lanehold

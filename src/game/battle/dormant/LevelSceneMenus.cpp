/*
 * Loads the menus that lead to a level and switches between them: start, choice of level, choice
 * of difficulty. `loadingWin` adds all three, and the show methods then find a screen by its type
 * and do nothing if it is absent. `battleLevel` ends the path by closing the choice screens and
 * setting up the level.
 */
#include "engine/layout/TimelineManager.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/lobby/dormant/SelectDifficultyLayer.h"
#include "game/lobby/dormant/SelectLevelLayer.h"
#include "game/lobby/dormant/StartLayer.h"
#include "game/shell/UILoader.h"

namespace lanehold {
namespace {

/// Reads a layout that knows no screen class but `Screen`, whose root keeps its timelines. Null on a failure.
template <class Screen>
Screen* readMenu(const char* className, const char* layoutFile) {
    Screen* screen = UILoader<Screen>::readAlone(className, layoutFile);
    if (screen) screen->setAnimManager(TimelineManager::of(screen));
    return screen;
}

// The orders 99, 100 and 101 put the start menu above the choice of difficulty, and that above the
// choice of level. Tags are numbered apart from them.
constexpr int kSelectLevelZOrder = 99;
constexpr int kSelectLevelTag = 96;
constexpr int kSelectDifficultyZOrder = 100;
constexpr int kSelectDifficultyTag = 97;
constexpr int kStartZOrder = 101;
constexpr int kStartTag = 98;

}  // namespace

// The loaders do not look for a screen that is already there, so a second call would add a second
// set. If one layout fails, the others are still added.
void LevelScene::loadingWin() {
    loadingSelectLevelLayer();
    loadingSeclectDifficultyLayer();
    loadingStartLayer();
}

void LevelScene::loadingSelectLevelLayer() {
    auto* screen = readMenu<SelectLevelLayer>("SelectLevelLayer", "ccb/SelectLevelLayer.ccbi");
    if (!screen) return;
    addChild(screen, kSelectLevelZOrder, kSelectLevelTag);
    screen->initData(this, ResourceManager::shared(), ConfigManager::shared());
}

void LevelScene::loadingSeclectDifficultyLayer() {
    auto* screen = readMenu<SelectDifficultyLayer>("SelectDifficultyLayer", "ccb/SelectDifficultyLayer.ccbi");
    if (!screen) return;
    addChild(screen, kSelectDifficultyZOrder, kSelectDifficultyTag);
    screen->initData(this, ResourceManager::shared(), ConfigManager::shared());
}

void LevelScene::loadingStartLayer() {
    auto* menu = readMenu<StartLayer>("StartLayer", "ccb/StartLayer.ccbi");
    if (!menu) return;
    addChild(menu, kStartZOrder, kStartTag);
    menu->initData(nullptr, this);
}

void LevelScene::setStartLayerShow(bool show) {
    if (auto* menu = findDormant<StartLayer>()) menu->setShow(show);
}

// This call can only show the screen, with the levels of `bigLevel` filled in first. Hiding it is
// left to `battleLevel`.
void LevelScene::setSelectLevelLayerShow(bool /*show*/, int bigLevel) {
    auto* screen = findDormant<SelectLevelLayer>();
    if (!screen) return;
    screen->initLevelData(bigLevel);
    screen->setVisible(true);
}

void LevelScene::setSelectDifficultyLayerShow(int bigLevel, int smallLevel) {
    auto* screen = findDormant<SelectDifficultyLayer>();
    if (!screen) return;
    // Filled before it is shown, so the choices of the previous level do not appear.
    screen->initShow(bigLevel, smallLevel);
    screen->setShow(true);
}

// Either screen may be missing, and the level is set up all the same.
void LevelScene::battleLevel(int /*bigLevel*/, int /*smallLevel*/, int /*difficulty*/) {
    if (auto* difficulty = findDormant<SelectDifficultyLayer>()) difficulty->setShow(false);
    auto* levels = findDormant<SelectLevelLayer>();
    if (levels && levels->isVisible()) levels->setVisible(false);
    initGameLevel();
}

}  // namespace lanehold

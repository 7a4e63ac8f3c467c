/*
 * Keeps the battle, the windows over it and the player's profile in step. The state has two
 * sources: a stored field for what lies beneath, and the visibility of certain windows, read on
 * request. The pause screen and the slot machine can both freeze the battle, so a flag records
 * whether the slot machine holds it, and each resumes only what is its own to resume. The back key
 * goes through the same state to close a window or step out one level.
 */
#include "game/battle/LevelScene.h"

#include <cstdio>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/core/BackGroundMusicManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/Translation.h"
#include "game/hud/HUD.h"
#include "game/lobby/HelpLayer.h"
#include "game/lobby/LobbyLayer.h"
#include "game/lobby/PushWindowLayer.h"
#include "game/profile/PlayerInfo.h"
#include "game/results/PauseLayer.h"
#include "game/shell/AnalyticsAgent.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/LoadingLayer.h"
#include "game/shell/UIManager.h"
#include "game/upgrades/FinishCoolDownLayer.h"
#include "game/upgrades/GamblingMachine.h"
#include "game/upgrades/LockPayLayer.h"
#include "game/upgrades/SoldierLvUpLayer.h"

namespace lanehold {
namespace {

constexpr float kFadeInSeconds = 0.5f;

LevelScene* sharedScene = nullptr;

// A screen that was not loaded is null and counts as closed.
bool isOpen(const Node* window) {
    return window && window->isVisible();
}

}  // namespace

LevelScene::LevelScene() : playerInfo_(PlayerInfo::shared()) {
    sharedScene = this;
    logLine("LevelScene::LevelScene");
    uiManager_ = UIManager::create();
}

LevelScene::~LevelScene() {
    audio().stopMusic();
    logLine("~LevelScene");
    // The screens go while the scene they may call is still whole.
    removeAllChildren();
    ResourceManager::shared()->releaseAll();
    // A newer scene may have registered itself before this one is destroyed, and its pointer must
    // survive.
    if (sharedScene == this) sharedScene = nullptr;
}

LevelScene* LevelScene::shared() {
    return sharedScene;
}

void LevelScene::runThisScene() {
    loadingLoadingLayer();
    Director::shared().replaceScene(this, Transition::fade(kFadeInSeconds));
    stateBeneathWindows_ = SceneState::Lobby;
    BackGroundMusicManager::shared()->fadeIn(this, {}, kLobbyMusic, true, kMusicFadeSeconds);
}

void LevelScene::onEnter() {
    Scene::onEnter();
    AnalyticsManager::reportOnce("firstMap", AnalyticsManager::onFirstMap);
}

SceneState LevelScene::getSceneState() const {
    // An open window masks the state beneath without changing it, so closing the window brings
    // that state back by itself. The help and the slot machine are not among these windows.
    return isOpen(briefing_) || isOpen(levelUp_) || isOpen(finishCooldown_) ? SceneState::Window : stateBeneathWindows_;
}

void LevelScene::pauseGame() {
    std::puts("LevelScene::pauseGame");
    if (battle_->isInGame() || battle_->isGameEndTalk() || battle_->isWaitTalk()) battle_->pauseGame();
}

void LevelScene::resumeGame() {
    std::puts("LevelScene::resumeGame");
    // Set even if the layer is in none of the states tested below, so a caller must know that
    // there is a battle to go on with.
    stateBeneathWindows_ = SceneState::Battle;
    gbmHoldsBattle_ = false;
    if (battle_->bPauseGame() || battle_->bWaitRescue() || battle_->bBmobGame()) battle_->resumeGame();
}

void LevelScene::stopLevel() {
    logLine("LevelScene::stopLevel");
    pauseGame();
    stateBeneathWindows_ = SceneState::Stopped;
    // Ends the slot machine's hold: when it closes later, resumeFromGbm finds the flag clear and
    // does not restart the battle in the middle of a talk.
    gbmHoldsBattle_ = false;
}

void LevelScene::setPauseLayerShow(bool show) {
    if (!pause_) return;
    if (!show) {
        // Leaves by the way a button of this visit chose, else by continue, which each opening chooses.
        if (pause_->isVisible()) pause_->setShow(false);
    } else if (battle_->isInGame()) {
        if (!pause_->isVisible()) pause_->setShow(true);
        pauseGame();
        stateBeneathWindows_ = SceneState::Frozen;
    }
}

void LevelScene::setGbmShow(bool show) {
    if (!slotMachine_) return;
    // If no battle is running, the machine opens without taking hold, and the flag and state stay
    // as they were.
    if (battle_->isInGame()) {
        pauseGame();
        stateBeneathWindows_ = SceneState::Frozen;
        gbmHoldsBattle_ = true;
    }
    slotMachine_->setShow(show);
}

void LevelScene::resumeFromGbm() {
    if (gbmHoldsBattle_) resumeGame();
}

void LevelScene::resumeFromPause() {
    // Both tests are needed: the state rules out a battle stopped for a talk, the flag one that
    // the slot machine holds.
    if (stateBeneathWindows_ == SceneState::Frozen && !gbmHoldsBattle_) resumeGame();
}

void LevelScene::keyBackClicked() {
    // The key is swallowed during a change of place. Otherwise it closes one window at most, and
    // only with none open does it act on the state beneath.
    if (isChangingPlace() || closeTopmostWindow()) return;
    switch (stateBeneathWindows_) {
        case SceneState::Result: leaveForLobby(); break;
        case SceneState::Frozen:
            // Resuming first makes the state Battle, so a resumeFromPause from the closing pause
            // screen finds nothing left to do.
            resumeGame();
            setPauseLayerShow(false);
            break;
        case SceneState::Battle: setPauseLayerShow(true); break;
        case SceneState::Lobby: quitGame(); break;
        case SceneState::Window:
        case SceneState::Stopped: break;
    }
}

bool LevelScene::isChangingPlace() const {
    // Three stages of one passage: the choice to leave, the briefing closing, and the curtain at
    // work.
    return leaving_ || (briefing_ && briefing_->isClosing()) || (curtain_ && curtain_->isSwitching());
}

// The first open window in this order takes the key, so a window that can lie over another must be
// tested before it, as the cooldown dialog is before the level-up screen.
bool LevelScene::closeTopmostWindow() {
    if (isOpen(earlyUnlock_)) {
        earlyUnlock_->onClickX();
    } else if (isOpen(finishCooldown_)) {
        finishCooldown_->onClickX();
    } else if (isOpen(levelUp_)) {
        levelUp_->onClickX();
    } else if (isOpen(help_)) {
        help_->onClickExit();
    } else if (isOpen(briefing_)) {
        briefing_->onClickX();
    } else if (isOpen(slotMachine_)) {
        slotMachine_->onClickX();
    } else {
        return false;
    }
    return true;
}

void LevelScene::quitGame() {
    saveBeforeQuit();
    AnalyticsAgent::shared().end();
    Director::shared().end();
}

void LevelScene::saveBeforeQuit() {
    if (!playerInfo_->isLoaded()) return;
    // Settling comes before the save so that what it adds to the profile is written too.
    if (battle_) battle_->settleBeforeQuit();
    playerInfo_->saveData();
}

std::string LevelScene::localString(const std::string& key) const {
    return localText(key);
}

int LevelScene::getDiamond() const {
    return playerInfo_->diamondNum.getValue();
}

void LevelScene::addDiamond(int amount, bool save) {
    playerInfo_->diamondNum.add(amount);
    // Spending is also totalled as a positive number: an amount of -30 lowers the balance by 30
    // and raises costDiamond by 30. Gains leave that total alone.
    if (amount < 0) {
        SafeNum& spent = playerInfo_->costDiamond;
        logLine("costDiamond1  %d", spent.getValue());
        logLine("add num %d", -amount);
        spent.add(-amount);
        logLine("costDiamond2  %d", spent.getValue());
    }
    // Either display may not be loaded yet; the profile holds the true balance.
    if (hud_) hud_->setDiamondNum(getDiamond());
    if (lobby_) lobby_->setDiamondNum(getDiamond());
    // Without `save` the change stays in memory until a later save of the profile, so a caller can
    // group several changes into one write.
    if (save) playerInfo_->saveData();
}

int LevelScene::getDropOutDiamonTime() const {
    return playerInfo_->diamondDropOutTime.getValue();
}

void LevelScene::setDropOutDiamonTime(int seconds) {
    playerInfo_->diamondDropOutTime.setValue(seconds);
    playerInfo_->saveData();
}

int LevelScene::getBoxTime() const {
    return playerInfo_->boxTime.getValue();
}

// Replaces the stored time rather than adding to it.
void LevelScene::setBoxTime(int seconds) {
    playerInfo_->boxTime.setValue(seconds);
    playerInfo_->saveData();
}

}  // namespace lanehold

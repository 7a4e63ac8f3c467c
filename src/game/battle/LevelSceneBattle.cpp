/*
 * Moves the scene from the lobby into a battle, from one battle to the next, and back to the
 * lobby. StartGame() uses startFirstBattle() once, which builds the battle screens, and
 * startLaterBattle() from then on, which shows them again. reStartGame() swaps battles without
 * passing through the lobby. leaveForLobby() raises the curtain for the way back, and returnHall()
 * takes the battle down. leaving_ marks a change that is under way, while stateBeneathWindows_
 * records whether the lobby, a battle or its result lies below the windows.
 */
#include <cstdio>
#include <initializer_list>

#include "game/battle/CurrentLevel.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/combat/DropOutGoodsLayer.h"
#include "game/config/ConfigManager.h"
#include "game/hud/CurProgress.h"
#include "game/hud/HUD.h"
#include "game/hud/HelpTalkLayer.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/NewGuide.h"
#include "game/hud/TalkLayer.h"
#include "game/hud/skillGuide.h"
#include "game/lobby/LobbyLayer.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/LoadingLayer.h"
#include "game/upgrades/FinishCoolDownLayer.h"
#include "game/upgrades/GamblingMachine.h"
#include "game/upgrades/SoldierLvUpLayer.h"

namespace lanehold {

void LevelScene::lobbyPlayClose() {
    if (!lobby_) return;
    // While the lobby plays its closing, this makes leaveForLobby() return at once; StartGame()
    // clears the flag.
    leaving_ = true;
    lobby_->playClose();
}

void LevelScene::StartGame() {
    leaving_ = false;
    if (!isCurrentLevelPlayable()) {
        stayInLobby();
        return;
    }
    initBattleData();
    if (bFirstStartGame_) {
        startFirstBattle();
    } else {
        startLaterBattle();
    }
    stateBeneathWindows_ = SceneState::Battle;
}

void LevelScene::stayInLobby() {
    // The curtain reads its type anew for the second half, so it opens on the lobby as it does after a battle.
    setLoadingLayerType(LT_ToLobby);
    setLobbyShow(true);
}

// Callers check isCurrentLevelPlayable() first, because the row is dereferenced here.
// RoadLevelLayer::restartGame() comes through here too, after the check in reStartGame().
void LevelScene::initBattleData() {
    ConfigManager* configs = ConfigManager::shared();
    const LevelAttributeItem* row = findCurrentLevelRow();

    BattleLevelDataManager* data = BattleLevelDataManager::shared();
    data->bindLevel({.row = row,
                     .waves = configs->getLevelConfig(row->enemyProductCfg),
                     .cards = configs->getCardConfig(row->cardCfg),
                     .dropOuts = configs->getProductCfg(row->normalDropOutCfg),
                     .resourceDrops = configs->getBattleResourcesCfg(row->resourceDropOutCfg),
                     .endCondition = configs->getGameEndCondition(row->endConditionIdx)});
    data->initLevel();

    const int limit = configs->getBattleResourceLimit(playerInfo_->battleResourceLimitLevel);
    const int baseSpeed = configs->getBattleResourceSpeed(playerInfo_->battleResourceSpeedLevel);
    // The scaled speed is cut to a whole number: a base of 5 with a scale of 1.5 gives 7.5, so 7
    // is used.
    const int speed = static_cast<int>(static_cast<float>(baseSpeed) * row->battleResSpeedScale);
    data->getPlayerBattleData()->initResourceData(limit, speed, row->initialBattleResources);
}

void LevelScene::startFirstBattle() {
    std::puts("\nbFirstStartGame");
    // Must come before initGameLevel(), which sets the number of bombs on the shared LastDayBomb
    // while it loads the lane.
    loadingLastDayBomb();
    battle_->initGameLevel();
    loadingMonstarBar();
    loadingDropOutGoodsLayer();
    loadingHUD();
    loadingCPLayer();
    loadingTalkLayer();
    loadingHelpTalkLayer();
    loadingPauseLayer();
    loadingGameResultLayer();
    loadingUnlockLayer();
    showSummonBarOrCardBelt();
    raiseOverlaysAboveBattleScreens();
    bFirstStartGame_ = false;
}

// Touches go to the newest handler first, so whatever can open over the battle screens must be newer than they are.
void LevelScene::raiseOverlaysAboveBattleScreens() {
    if (newGuide_) newGuide_->moveTouchHandlerToFront();
    if (skillGuide_) skillGuide_->moveTouchHandlerToFront();

    removeChild(levelUp_);
    loadingSodierLevelUpLayer();
    removeChild(finishCooldown_);
    loadingFcdLayer();
    // Comes last because the reloaded panel is handed levelUp_; reloaded any earlier, it would
    // hold the soldier panel that was just removed.
    reloadLockPayLayer();
}

void LevelScene::startLaterBattle() {
    std::puts("\n!bFirstStartGame");
    battle_->initGameLevel();
    showBattleScreens(true);
    // Follows showBattleScreens(true), which shows the summon bar on card levels as well; this
    // call hides it there and brings out the belt.
    showSummonBarOrCardBelt();
    if (summonBar_) summonBar_->checkAutoPcik();
}

void LevelScene::showBattleScreens(bool show) {
    for (Node* screen : std::initializer_list<Node*>{summonBar_, drops_, hud_, starProgress_}) {
        if (screen) screen->setVisible(show);
    }
}

void LevelScene::showSummonBarOrCardBelt() {
    if (summonBar_) summonBar_->setVisible(!isCardLevel());
    setTbShow(isCardLevel());
}

void LevelScene::reStartGame() {
    std::puts("LevelScene::reStartGame");
    if (!isCurrentLevelPlayable()) {
        leaveForLobby();
        return;
    }
    clearBattleOverlays();
    stateBeneathWindows_ = SceneState::Battle;
    battle_->restartGame();
    showSummonBarOrCardBelt();
}

void LevelScene::nextBattleLevel() {
    // The level moves on first, so reStartGame() checks the new one and heads for the lobby if it
    // cannot be played.
    playerInfo_->calNextLevel();
    reStartGame();
}

void LevelScene::leaveForLobby() {
    // A second request during the same departure would start the curtain's animation over.
    if (leaving_) return;
    leaving_ = true;
    setLoadingLayerType(LT_ToLobby);
    setLoadingLayerShow(true);
}

void LevelScene::returnHall() {
    std::puts("LevelScene::returnHall");
    battle_->returnHall();
    showBattleScreens(false);
    setTbShow(false);
    clearBattleOverlays();
    setGameResultLayerShow(false);
    // Only visibility is set; setLoadingLayerShow(true) would also start the animation from here.
    if (curtain_) curtain_->setVisible(true);
    // Has to follow clearBattleOverlays(), which can set the state back to Battle when the slot
    // machine was holding the battle.
    stateBeneathWindows_ = SceneState::Lobby;
    leaving_ = false;
}

void LevelScene::clearBattleOverlays() {
    dismissInterruptions();
    if (helpTalk_) helpTalk_->dismiss();
    setSkGuideShow(false, {});
    setNewGuideShow(false);
    if (hud_) hud_->clearAllTempIcon();
}

void LevelScene::dismissInterruptions() {
    if (talk_) talk_->dismiss();
    if (slotMachine_) slotMachine_->cancel();
    // The slot machine is cancelled without finishing its turn, so the state beneath the windows
    // is put back to Battle here.
    if (gbmHoldsBattle_) stateBeneathWindows_ = SceneState::Battle;
    gbmHoldsBattle_ = false;
}

void LevelScene::rescueGame() {
    // The console can ask for this from the lobby too.
    if (!battle_->getRoad()) return;
    battle_->payRescueGame();
    BattleLevelDataManager::shared()->payContinueGame();
    resumeGame();
}

}  // namespace lanehold

/*
 * Drives the battle as a state machine: `update` runs the step of the present state, and
 * `onChangeState` does the exit and entry work between states. A battle goes from the ready delay,
 * through the pre-battle selection unless it is skipped, to the ready call and then to play, where
 * `tickWorld` steps the whole world. Once the battle data reports an end, a win or a loss takes
 * its own way through talk and delay to `enterGameEnd`, which stores the result before showing it.
 */
#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/InputCommand.h"
#include "game/battle/LevelAction.h"
#include "game/battle/LevelActionController.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/battle/Waves.h"
#include "game/combat/BulletController.h"
#include "game/combat/LastDayBomb.h"
#include "game/combat/StrongPointController.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapController.h"
#include "game/combat/TrapFSM.h"
#include "game/core/InGameSound.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/CurProgress.h"
#include "game/hud/HUD.h"
#include "game/hud/HUDController.h"
#include "game/hud/InGameReadyGo.h"
#include "game/hud/TransmitBelt.h"
#include "game/hud/UIHero.h"
#include "game/hud/shoudongxuanze.h"
#include "game/monsters/MonsterController.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/StarEvaluationDataController.h"
#include "game/shell/AnalyticsManager.h"

namespace lanehold {
namespace {

// A frame of 0.4 seconds counts as 0.1, so after a stall the battle falls behind real time instead
// of leaping ahead.
constexpr float kLongestStep = 0.1f;
constexpr float kEndDelay = 0.5f;

/// Card levels and stages whose tutorial has not run go without the pre-battle selection, in any chapter.
bool skipsHandSelect() {
    if (isCardLevel()) return true;
    const PlayerInfo& player = *PlayerInfo::shared();
    switch (player.battleLevel->smallLevel) {
        case 1: return player.teach1 == 0;
        case 2: return player.teach2 == 0;
        case 3:
        case 4: return player.teach4 == 0;
        case 5: return player.teach5 == 0;
        default: return false;
    }
}

void showStarProgress() {
    if (CurProgress* progress = CurProgress::shared()) progress->tick();
}

void startBombSweep() {
    if (!TextureCache::shared().isReloadingTextures()) LastDayBomb::shared()->setShow(true);
}

}  // namespace

void RoadLevelLayer::update(float dt) {
    dt = std::min(dt, kLongestStep);
    // The clock stands still in the other states, so whatever is timed by it waits through pauses,
    // talks and the selection.
    if (levelState_ == LS_Ready || levelState_ == LS_InGame) curTime_ += dt;

    switch (levelState_) {
        case LS_Ready: tickReady(dt); break;
        case LS_ReadyGo: tickReadyGo(dt); break;
        case LS_InGame: tickWorld(dt); break;
        case LS_Teach: updateRingPrices(); break;
        case LS_WaitTalk: tickWaitTalk(dt); break;
        case LS_TeachPan: tickTeachPan(dt); break;
        case LS_Bomb: tickBombSweep(dt); break;
        // Lasts only until the next update, which opens the losing talk or goes straight to the
        // result.
        case LS_WaitRescue: endAfterTalk(levelRow().loseTalk, LS_GameEnd, dt); break;
        case LS_EndDelay:
            // Counted down by the frame time, because the battle clock does not run in this state.
            endDelayTime_ -= dt;
            if (endDelayTime_ < 0) onChangeState(LS_GameEnd, dt);
            break;
        case LS_GameEnd:
            logLine("\nLS_GameEnd  unscheduleUpdate");
            // The entry work has already shown the result; this last pass refreshes the star
            // progress and then ends the updates.
            showStarProgress();
            unscheduleUpdate();
            break;
        case LS_None:
        case LS_Pause:
        case LS_EndTalk:
        case LS_HandSelect: break;
    }
}

void RoadLevelLayer::onChangeState(LevelState oldState, LevelState newState, float dt) {
    // Must run before the new state is stored, as it reads the present one from `levelState_`.
    onLeaveState(oldState, dt);
    // Stored before the entry work, which can itself change state: entering the ready call also
    // checks whether the level has ended.
    levelState_ = newState;
    // Logs the state that the caller named, which can differ from the one really left.
    logLine("\n oldState : %d\n", oldState);
    logLine("\n newState : %d\n", newState);
    onEnterState(newState, dt);
}

// The work is that of the state still stored, which the change is leaving, whatever old state its caller named.
void RoadLevelLayer::onLeaveState(LevelState /*named*/, float /*dt*/) {
    const LevelState state = levelState_;
    if (state == LS_Ready) {
        if (CurProgress* progress = CurProgress::shared()) progress->initLevelData();
        // Without a selection the battle opens here. Otherwise opening waits until the selection
        // is left, so that it comes after the player's choices and the reloaded battle data.
        if (skipsHandSelect()) openBattle();
    } else if (state == LS_HandSelect) {
        BattleLevelDataManager::shared()->reloadPlayerBattleData();
        openBattle();
    }
}

void RoadLevelLayer::onEnterState(LevelState state, float dt) {
    LevelScene* scene = LevelScene::shared();
    switch (state) {
        case LS_ReadyGo: enterReadyGo(dt); break;
        case LS_HandSelect:
            scene->setHsShow(true);
            if (shoudongxuanze* window = scene->getHs()) window->setEntryTime(dt);
            break;
        case LS_GameEnd: enterGameEnd(); break;
        case LS_EndDelay: endDelayTime_ = kEndDelay; break;
        case LS_Bomb:
            // Clears the flag that `tickBombSweep` checks before it moves the lane, so an earlier
            // sweep does not count as this one.
            LastDayBomb::shared()->setPlayAnim(false);
            startBombSweep();
            break;
        case LS_EndTalk:
            // Tells whoever closes this talk that the battle ends with it instead of resuming.
            gameRealEnd_ = true;
            scene->stopLevel();
            scene->setTalkAllVisable(true);
            break;
        default: break;
    }
}

void RoadLevelLayer::tickReady(float dt) {
    if (curTime_ <= readyEndTime_) return;
    bHandSelect_ = !skipsHandSelect();
    onChangeState(bHandSelect_ ? LS_HandSelect : LS_ReadyGo, dt);
}

// One pass over the world, so that the call plays over units, buildings and a radar that are already in place.
void RoadLevelLayer::enterReadyGo(float dt) {
    if (readyGo_) {
        readyGo_->playAnim();
    } else {
        // With no call to play, its end is recorded at once.
        readyGoEnd_ = true;
    }
    tickFighters(dt);
    updateHUDData();
    road_->tick(curTime_, dt);
    // A step of 0 brings the healths and prices up to date without counting any battle time.
    updateBattleLevelData(0, curTime_);
}

void RoadLevelLayer::enterGameEnd() {
    std::printf("\ngame play time : %fs\n", static_cast<double>(levelBattleTime_));
    settleResult();
    LevelScene::shared()->setGameResultLayerShow(true);
    const BattleLevelDataManager* data = BattleLevelDataManager::shared();

    const auto report = data->isLevelWin() ? AnalyticsManager::onWinTimeEvent : AnalyticsManager::onLoseTimeEvent;
    report(static_cast<int>(levelBattleTime_));
    audio().stopMusic();
}

void RoadLevelLayer::settleResult() {
    // Cleared first, so that a later `settleBeforeQuit` does not settle the same battle again.
    resultOwed_ = false;
    BattleLevelDataManager* data = BattleLevelDataManager::shared();
    data->setBattleTime(levelBattleTime_);
    StarEvaluationDataController::shared()->calStarNum();
    // Saved last, after the battle time and the stars have been worked out.
    data->savePlayerBattleData();
}

// Nothing moves the battle on between the decision and the result: what the result would count is counted now.
void RoadLevelLayer::settleBeforeQuit() {
    if (resultOwed_) settleResult();
}

void RoadLevelLayer::tickBombSweep(float dt) {
    LastDayBomb* sweep = LastDayBomb::shared();
    // The start does nothing while textures are reloading, so it is tried again each frame until
    // the sweep plays.
    if (!sweep->getPlayAnim()) startBombSweep();
    if (!sweep->getPlayAnim()) return;

    const float laneX = sweep->movePos(dt);
    // The sweep decides the lane's x here, not `moveCamera`. The camera gets the same value, so
    // that the view carries on from there afterwards.
    camera_.setCurValue(laneX);
    placeLane(laneX);
    showCameraOnRadar(laneX);
}

void RoadLevelLayer::endAfterTalk(const std::string& talkPath, LevelState stateWithoutTalk, float dt) {
    if (talkPath.empty()) {
        onChangeState(stateWithoutTalk, dt);
        return;
    }
    // Loaded hidden first; entering `LS_EndTalk` then stops the level and shows it.
    loadTalk(talkPath);
    onChangeState(LS_EndTalk, dt);
}

void RoadLevelLayer::loadTalk(const std::string& talkPath) {
    LevelScene::shared()->setTalkShow(true, talkPath);
    LevelScene::shared()->setTalkAllVisable(false);
}

void RoadLevelLayer::tickWorld(float dt) {
    levelBattleTime_ += dt;
    moveCamera(dt);
    tickTowerIcon();

    tickFighters(dt);
    road_->forStrongPoint([&](StrongPoint* point) { StrongPointController::tickState(curTime_, dt, point); });
    updateHUDData();
    road_->tick(curTime_, dt);

    tickWaves(dt);
    tickBuildDely();
    updateStarEvaluation();
    LevelActionController::tickAction(curTime_, levelAction_);
    // Placed after the fighting and the waves, so the end of the level is judged on this frame's
    // outcome.
    updateBattleLevelData(dt, curTime_);

    InGameSound::shared()->tick(curTime_);
    showStarProgress();
    // This frame may already have opened a talk or the slot machine, or ended the battle.
    if (isInGame()) tickTutorial(dt);
}

void RoadLevelLayer::tickFighters(float dt) {
    MonsterController::tickMonsterBuild(curTime_);
    road_->forEachMonster(TT_Both, [&](Monster* unit) {
        MonsterController::tickMonsterSpecialEffect(curTime_, unit);
        MonsterController::tickState(curTime_, dt, unit);
    });

    // Camps are `Trap` objects too, so one step serves both buildings and strongholds.
    const auto tickTrap = [&](Trap* trap) {
        TrapController::tickTrap(curTime_, dt, trap);
        TrapFSM::tickState(trap, curTime_, dt);
    };
    road_->forEachTrap(tickTrap);
    road_->forEachStronghold(tickTrap);

    road_->forEachBullet([&](Bullet* bullet) { return BulletController::tickBullet(curTime_, dt, bullet, road_); });
}

void RoadLevelLayer::tickWaves(float dt) {
    tickLevelWave(curTime_, mainWave_, road_);
    // Each action item keeps its own wave progress, so its wave runs beside the main one without
    // disturbing it.
    for (LevelActionItem* item : levelAction_->getItems()) tickLevelWave(curTime_, item->getWaveDynamic(), road_);
    if (isCardLevel()) {
        tickLevelCard(curTime_, cardWave_, road_);
        tickCard(dt);
    }
}

void RoadLevelLayer::tickCard(float dt) {
    if (TransmitBelt* belt = LevelScene::shared()->getTb()) belt->tickCard(dt);
}

void RoadLevelLayer::updateHUDData() {
    if (HUD* hud = HUD::shared()) {
        showCameraOnRadar(camera_.getCurValue());
        road_->forEachMonster(TT_Both, [](Monster* unit) { HUDController::updateHUDMonsterIcon(unit); });
        road_->forEachTrap([](Trap* trap) { HUDController::updateHUDTrapIcon(trap); });
        road_->forEachStronghold([](Trap* camp) { HUDController::updateHUDCampIcon(camp); });
        hud->updateHealthProPos();
    }
    // Outside the HUD check, so the pad follows the hero's presence on the road even without a
    // HUD.
    if (heroPad_) heroPad_->setVisible(findHero(road_) != nullptr);
}

void RoadLevelLayer::updateRingPrices() {
    // A hidden ring is passed over. While teaching, `update` calls this directly, because the
    // world step that otherwise refreshes the prices is not running.
    if (!ring_ || !ring_->isVisible()) return;
    ring_->updateTrapData(BattleLevelDataManager::shared()->getPlayerBattleData()->getBattleRes());
}

void RoadLevelLayer::updateStarEvaluation() {
    StarEvaluationDataController* stars = StarEvaluationDataController::shared();
    // Without a player camp on the road, the health given last stays in the star evaluation.
    if (const Trap* camp = road_->getStronghold(TT_Player)) stars->setHealth(camp->getCurHealthPer());
    // Whole seconds only: 59.9 counts as 59.
    stars->setUseTime(static_cast<int>(levelBattleTime_));
}

void RoadLevelLayer::updateBattleLevelData(float dt, float time) {
    BattleLevelDataManager* data = BattleLevelDataManager::shared();
    for (TeamType team : {TT_Player, TT_Enemy}) {
        // Both healths go in before the data's own tick, and the end of the level is asked for
        // after it.
        if (const Trap* camp = road_->getStronghold(team)) data->setCurHealth(team == TT_Player, camp->getHealth());
    }
    data->tick(dt, time);
    updateRingPrices();
    if (!data->isLevelEnd()) return;

    logLine("level end");
    logLine("game result %d", data->isLevelWin());
    // From here until the result is settled, a quit still has a result to store; a paid continue
    // withdraws it.
    resultOwed_ = true;
    LevelScene::shared()->dismissInterruptions();
    if (data->isLevelWin()) {
        // A win without a talk waits out the short end delay. A loss goes to `LS_WaitRescue`
        // first, and its talk is left to the next update.
        endAfterTalk(levelRow().winTalk, LS_EndDelay, dt);
    } else {
        onChangeState(LS_WaitRescue, dt);
    }
}

}  // namespace lanehold

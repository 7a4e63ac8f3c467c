#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ObjRef.h"
#include "engine/scene/Layer.h"
#include "game/battle/LevelController.h"
#include "game/battle/LevelState.h"
#include "game/battle/TowerIconRow.h"
#include "game/core/DragRangeLimiter.h"
#include "game/monsters/MonsterManager.h"

namespace lanehold {

class BackgroundLayer;
class BuildSelectRing;
class InGameReadyGo;
class InGameTowerIcon;
class LevelAction;
class RoadNode;
class Trap;
class UIHero;

/// The battle layer: built once, it sets up each battle, steps it every frame and takes the touches on the lane.
/// Its camera's value is the lane's x: 0 shows the left end, and it falls towards the right end.
class RoadLevelLayer : public Layer {
public:
    /// The tutorial steps that this battle has taken.
    struct TeachMarks {
        bool bTeach1Talk = false;
        bool bTeach2Pan = false;
        bool bTeach2Guide1 = false;
        bool bTeach2Talk = false;
        bool bTeach2Guide2 = false;
    };

    /// A unit won at the slot machine, due once the clock has passed `time`.
    struct buildDelay {
        int monsterIdx = 0;
        int level = 0;
        float time = 0;
    };

    RoadLevelLayer();
    ~RoadLevelLayer() override;
    static RoadLevelLayer* create() { return makeAutoreleased<RoadLevelLayer>(); }
    static RoadLevelLayer* shared();
    bool init() override;
    void update(float dt) override;

    /// Sets up the level that `LevelScene::initBattleData` has bound.
    void initGameLevel();
    void restartGame();
    void returnHall();
    /// Hides the build ring without building.
    void closeAllWin();

    /// Changes state with the exit work of the present state, whatever `oldState` names, and the entry work of
    /// `newState`. Callers outside the frame's step pass a `dt` of 0.
    void onChangeState(LevelState oldState, LevelState newState, float dt);
    void onChangeState(LevelState newState, float dt) { onChangeState(levelState_, newState, dt); }
    // These four only store the state.
    void setLevelState(LevelState state) { levelState_ = state; }
    void pauseGame() { levelState_ = LS_Pause; }
    void resumeGame() { levelState_ = LS_InGame; }
    void setWaitTalk() { levelState_ = LS_WaitTalk; }

    LevelState getLevelState() const { return levelState_; }
    bool isInGame() const { return levelState_ == LS_InGame; }
    bool bPauseGame() const { return levelState_ == LS_Pause; }
    bool bWaitRescue() const { return levelState_ == LS_WaitRescue; }
    /// The delay after the end talk, not the talk itself.
    bool isGameEndTalk() const { return levelState_ == LS_EndDelay; }
    bool bBmobGame() const { return levelState_ == LS_Bomb; }
    bool isWaitTalk() const { return levelState_ == LS_WaitTalk; }
    bool isTeach() const { return levelState_ == LS_Teach; }
    /// Whether closing the present talk ends the battle instead of resuming it.
    bool getGameRealEnd() const { return gameRealEnd_; }
    /// Puts a decided battle whose result has not shown yet into the profile, as its result would: for a game that
    /// ends during the closing talk or the delay before the result.
    void settleBeforeQuit();
    void setReadyGoEnd(bool ended) { readyGoEnd_ = ended; }
    const TeachMarks& getTeachMarks() const { return teachMarks_; }

    /// The battle clock, which every timer of the battle is measured against.
    float getCurTime() const { return curTime_; }
    /// The time really played: the clock without the ready delay.
    float getLevelBattleTime() const { return levelBattleTime_; }
    /// Null between battles.
    RoadNode* getRoad() const { return road_; }
    LevelAction* getLevelAction() const { return levelAction_; }

    /// Whether this battle went through the pre-battle selection, which edits the two lists.
    bool isHandSelect() const { return bHandSelect_; }
    std::vector<std::string>& getRoadSeletedTraps() { return roadSeletedTraps_; }
    std::vector<std::string>& getRoadSeletedSoldier() { return roadSeletedSoldier_; }

    DragRangeLimiter* getDrl() { return &camera_; }
    /// Moves the camera to a fraction of its travel.
    void setRadarUpdatePos(float fraction);
    /// Freezes the battle and pans to a fraction of the camera's travel, where the talk then shows.
    void beginBatchTalk(const std::string& talkPath, float fraction);

    /// The trap that the player is aiming, or -1.
    int getCurrentOperateTrapID() const { return operateTrapID_; }
    void releaseOperateTrapID() { operateTrapID_ = kNoTrap; }

    /// `id` is the trap's id in decimal.
    void createTowerIcon(const std::string& id, Trap* trap) { towerIcons_.add(id, trap); }
    /// Null for a trap without an icon.
    InGameTowerIcon* findTowerIcon(int trapID) const { return towerIcons_.find(std::to_string(trapID)); }
    void removeTowerIcon(int trapID) { towerIcons_.remove(std::to_string(trapID)); }

    /// Queues the units won on three reels. A reel's value is level * number of unit types + monster index.
    void gamblingCallBack(const std::vector<int>& reels, bool bigWin);
    /// Brings an early unlock, bought while paused, into the battle.
    void lockCallBack();
    /// Continues a lost battle: repairs the camp, blasts the enemies near it and calls for help.
    void payRescueGame();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

private:
    static constexpr int kNoTrap = -1;

    /// Whether the finger on the field is tapping or dragging the view, and where it began.
    struct DragInfo {
        void reset() { *this = {}; }

        /// The finger has gone too far for a tap.
        bool bMoved = false;
        bool bDrag = false;
        float beginX = 0;
    };

    /// A building under the finger, and which part of it was hit.
    struct TrapHit {
        Trap* trap = nullptr;
        int kind = 0;
    };

    // Set-up and tear-down.
    void initLevel();
    void loadAllLayers();
    void initWaves();
    void resetBattleState();
    void clearBattle();
    void openBattle();
    void readyLevel(float time);
    void settleResult();
    void readySummonBar();
    void showFiguresBeforeReady();
    void initBattleData(float time);
    void initRadar();
    void startLevel(float time);

    // States.
    void onLeaveState(LevelState named, float dt);
    void onEnterState(LevelState state, float dt);
    void enterReadyGo(float dt);
    void enterGameEnd();
    void tickReady(float dt);
    void tickReadyGo(float dt);
    void tickWaitTalk(float dt);
    void tickTeachPan(float dt);
    void tickBombSweep(float dt);
    void endAfterTalk(const std::string& talkPath, LevelState stateWithoutTalk, float dt);
    /// Opens a story talk with its elements hidden.
    void loadTalk(const std::string& talkPath);

    // The running battle.
    void tickWorld(float dt);
    void tickFighters(float dt);
    void tickWaves(float dt);
    void tickCard(float dt);
    void tickTowerIcon() { towerIcons_.tick(); }
    void tickBuildDely();
    void updateHUDData();
    void updateRingPrices();
    void updateStarEvaluation();
    void updateBattleLevelData(float dt, float time);

    // The tutorial.
    void tickTutorial(float dt);
    void tickTrapTutorial(float dt);
    void showHelpTalk(const std::string& talkPath, float dt);
    void showLanePointer(float offsetX, float dt);
    void leaveTeach();
    bool isInTrapLesson() const;

    // The camera.
    float getCameraTravel() const;
    void startPan(float target);
    /// True on the last frame.
    bool stepPan(float dt);
    void moveCamera(float dt);
    void placeLane(float x);
    void showCameraOnRadar(float cameraValue);
    void updateBackgroundLayersPosition();

    // Touches.
    Trap* getOperatedTrap() const;
    TrapHit findTrapAt(Vec2 location) const;
    void onTeachTouchBegan(Vec2 location);
    /// True when the touch aims the trap, false when it calls the operation off through the trap's icon.
    bool beginOperateTouch(Trap* trap, Vec2 location, bool showCancel);
    void aimTrap(Trap* trap, Vec2 location);
    void finishAiming(Trap* trap, bool calledOff);
    void letGo(bool calledOff);
    void stopDrag();
    void onTeachTap(Vec2 location);
    void onTap(Vec2 location);
    bool tapTrapOrIcon(Vec2 location);
    void useTrap(TrapHit hit);
    void tapBuildSpot(Vec2 location);
    /// Whether a finger at `point` is on a unit on the road before the spot at `spot`, both in the lane's space.
    bool isOnFightBeforeSpot(Vec2 point, Vec2 spot) const;
    /// Stands the open ring on its spot, where the lane has it now, and as much in view as the window lets it.
    void placeRing();
    /// Moves the camera a step of the way that brings the open ring's spot in, so far that the ring shows whole around
    /// it; true while there is further to go.
    bool glideToRing(float dt);

    // The continue.
    void resetPlayerStrongholdHealth();
    void hitFlyNearEnemy();
    void createHelpMonster();

    LevelState levelState_ = LS_None;
    float curTime_ = 0;
    float levelBattleTime_ = 0;
    float readyEndTime_ = 0;
    float endDelayTime_ = 0;
    bool readyGoEnd_ = false;
    bool gameRealEnd_ = false;
    /// The battle is decided and its result is not yet in the profile.
    bool resultOwed_ = false;

    bool bHandSelect_ = false;
    std::vector<std::string> roadSeletedTraps_;
    std::vector<std::string> roadSeletedSoldier_;

    TeachMarks teachMarks_;
    bool lanePointerShown_ = false;

    RoadNode* road_ = nullptr;
    std::vector<ObjRef<BackgroundLayer>> backgrounds_;
    DragRangeLimiter camera_;
    float panSpeed_ = 0;
    int panFrames_ = 0;

    DragInfo drag_;
    int operateTrapID_ = kNoTrap;
    /// A finger is down and aims the operated trap.
    bool aiming_ = false;
    /// This touch called an operation off through its icon, and so is no tap.
    bool bIconTouched_ = false;

    WaveDynamic mainWave_;
    WaveDynamic cardWave_;
    ObjRef<LevelAction> levelAction_;
    std::deque<buildDelay> delayedSpawns_;
    MonsterManager monsterManager_;

    TowerIconRow towerIcons_{*this};
    BuildSelectRing* ring_ = nullptr;
    /// The spot that the open ring stands on, in the lane's space, and the camera's value that shows it with the ring.
    std::optional<Vec2> ringSpot_;
    float ringCamera_ = 0;
    InGameReadyGo* readyGo_ = nullptr;
    UIHero* heroPad_ = nullptr;
};

}  // namespace lanehold

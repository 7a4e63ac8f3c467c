/*
 * Steps the summon and trap tutorials by the battle clock, showing talks, a camera pan and lane
 * pointers. Marks in teachMarks_ keep a step from repeating, while teach1 and teach2 in PlayerInfo
 * say whether a whole tutorial is still to run. Talks opened by showHelpTalk() and the pointers
 * put the layer in LS_Teach; leaveTeach() hides the pointer and resumes play.
 */
#include "engine/scene/Director.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/combat/Trap.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/hud/skillGuide.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

// The clock stands still while the tutorial waits, so each of these is reached only after the step before it.
constexpr float kSummonTalkTime = 3;
constexpr float kFirstTrapTime = 6;
constexpr float kSecondTrapTalkTime = 7;
constexpr float kSecondTrapTime = 7.5f;
constexpr float kTrapLessonEndTime = 8;

constexpr double kPanFraction = 0.9;
constexpr float kLanePointerY = 200;
constexpr float kFirstLanePointerFromCentre = 100;
constexpr float kSecondLanePointerFromCentre = 180;

bool isSummonTutorialRunning() {
    return isTutorialStage(kSummonTutorialStage) && PlayerInfo::shared()->teach1 == 0;
}

bool isTrapTutorialRunning() {
    return isTutorialStage(kTrapTutorialStage) && PlayerInfo::shared()->teach2 == 0;
}

}  // namespace

// With the summon tutorial still to run, the talk takes the place of the move to LS_InGame.
void RoadLevelLayer::tickReadyGo(float dt) {
    if (!readyGoEnd_) return;
    if (isSummonTutorialRunning()) {
        showHelpTalk("talk/guide_1.csv", dt);
    } else {
        onChangeState(LS_InGame, dt);
    }
}

void RoadLevelLayer::tickTutorial(float dt) {
    if (isSummonTutorialRunning() && curTime_ > kSummonTalkTime && !teachMarks_.bTeach1Talk) {
        LevelScene::shared()->setHelpTalkShow(true, "talk/guide_2.csv");
        pauseGame();
        teachMarks_.bTeach1Talk = true;
        PlayerInfo::shared()->teach1 = 1;
    } else if (isTrapTutorialRunning()) {
        tickTrapTutorial(dt);
    }
}

// Runs at most one step per call. The pan and the first pointer share the 6-second mark, so their
// order in the chain and the pan's own mark keep them apart.
void RoadLevelLayer::tickTrapTutorial(float dt) {
    if (curTime_ > kFirstTrapTime && !teachMarks_.bTeach2Pan) {
        // Pans nearly to the far end: a travel of 1000 gives a target of -900.
        startPan(static_cast<float>(-static_cast<double>(getCameraTravel()) * kPanFraction));
        onChangeState(LS_TeachPan, dt);
        teachMarks_.bTeach2Pan = true;
        // A full charge lets the player use the traps the lesson is about to point at.
        towerIcons_.forEach([](InGameTowerIcon* icon) { icon->getMyTrap()->setEnergy(1); });
    } else if (curTime_ > kFirstTrapTime && !teachMarks_.bTeach2Guide1) {
        showLanePointer(kFirstLanePointerFromCentre, dt);
        teachMarks_.bTeach2Guide1 = true;
    } else if (curTime_ > kSecondTrapTalkTime && !teachMarks_.bTeach2Talk) {
        showHelpTalk("talk/guide_4.csv", dt);
        teachMarks_.bTeach2Talk = true;
    } else if (curTime_ > kSecondTrapTime && !teachMarks_.bTeach2Guide2) {
        showLanePointer(kSecondLanePointerFromCentre, dt);
        teachMarks_.bTeach2Guide2 = true;
        // Ends the tutorial for isTrapTutorialRunning(), so tickTutorial() no longer comes here.
        PlayerInfo::shared()->teach2 = 1;
    }
}

bool RoadLevelLayer::isInTrapLesson() const {
    return isTrapTutorialRunning() && curTime_ > kFirstTrapTime && curTime_ < kTrapLessonEndTime;
}

void RoadLevelLayer::tickTeachPan(float dt) {
    if (stepPan(dt)) showHelpTalk("talk/guide_3.csv", dt);
}

void RoadLevelLayer::showHelpTalk(const std::string& talkPath, float dt) {
    LevelScene::shared()->setHelpTalkShow(true, talkPath);
    onChangeState(LS_Teach, dt);
}

void RoadLevelLayer::showLanePointer(float offsetX, float dt) {
    // The offset counts from the middle of the window: at a width of 960, an offset of 100 puts
    // the pointer at x = 580.
    LevelScene::shared()->setSkGuideShow(true, {winSize().width / 2 + offsetX, kLanePointerY});
    if (skillGuide* pointer = skillGuide::share()) {
        pointer->setIcon("texture/GameResult.pkg/xinshouyindao_heimengban.png");
        pointer->setGlowVisible(false);
    }
    // While this is set, onTeachTouchBegan() leaves the lesson on a touch even when no trap is
    // being aimed.
    lanePointerShown_ = true;
    onChangeState(LS_Teach, dt);
}

void RoadLevelLayer::leaveTeach() {
    LevelScene::shared()->setSkGuideShow(false, {});
    lanePointerShown_ = false;
    resumeGame();
}

}  // namespace lanehold

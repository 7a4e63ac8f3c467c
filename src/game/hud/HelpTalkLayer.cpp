/*
 * Holds a tutorial talk closed to taps for three seconds and, when the talk ends, places the
 * pointer of the current stage. initShow starts the lock and acceptsTap reads it; onTalkEnded
 * either points at a tower icon, by the battle layer's teaching marks, or hands the battle back.
 */
#include "game/hud/HelpTalkLayer.h"

#include "engine/scene/Director.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/NewGuide.h"
#include "game/hud/skillGuide.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

constexpr const char* kReadingTimer = "setCanTouch";
constexpr float kReadingSeconds = 3;

// The first two places of the row of tower icons.
constexpr float kFlameFromCentre = -250;
constexpr float kBarricadeFromCentre = -150;
constexpr float kTowerIconY = 500;

void highlightFirstSummonSlot() {
    NewGuide* guide = NewGuide::share();
    const MonsterBar* bar = MonsterBar::shared();
    if (!guide || !bar) return;
    LevelScene::shared()->setNewGuideShow(true, bar->getTeachPos());
    guide->playAnimation("dianjirenwu");
    guide->setTipsVisible(false);
}

// In a view 960 wide, -250 puts the pointer at x = 230 and -150 at x = 330.
void pointAtTowerIcon(float fromCentre, const std::string& imageKey) {
    skillGuide* pointer = skillGuide::share();
    if (!pointer) return;
    LevelScene::shared()->setSkGuideShow(true, {winSize().width / 2 + fromCentre, kTowerIconY});
    pointer->setIcon(imageKey);
    pointer->setGlowVisible(true);
}

/// The marks are set in the order pan, first lane pointer, second talk, second lane pointer: the latest decides.
void pointAtNextTrap(const RoadLevelLayer::TeachMarks& marks) {
    // Tested from the latest mark back: pan alone points at the barricades, the first lane pointer
    // ends that, and the second talk points at the flame.
    if (marks.bTeach2Guide2) return;
    if (marks.bTeach2Talk) {
        pointAtTowerIcon(kFlameFromCentre, "texture/InGame.pkg/flame.png");
    } else if (marks.bTeach2Pan && !marks.bTeach2Guide1) {
        pointAtTowerIcon(kBarricadeFromCentre, "texture/InGame.pkg/barricades.png");
    }
}

}  // namespace

void HelpTalkLayer::initShow(const std::string& talkPath) {
    canTouch_ = false;
    // A timer left from an earlier talk could otherwise open this one before its three seconds are
    // over.
    unschedule(kReadingTimer);
    scheduleOnce(kReadingTimer, kReadingSeconds, [this](float) { setCanTouch(); });
    TalkScreen::initShow(talkPath);
}

void HelpTalkLayer::onTalkEnded(const Touch&) {
    const RoadLevelLayer& battle = *RoadLevelLayer::shared();
    if (battle.isTeach() && PlayerInfo::shared()->battleLevel->smallLevel == kTrapTutorialStage) {
        pointAtNextTrap(battle.getTeachMarks());
        // This stage returns before handBackBattle is reached.
        return;
    }
    if (battle.isTeach() && isTutorialStage(kSummonTutorialStage)) highlightFirstSummonSlot();
    handBackBattle();
}

}  // namespace lanehold

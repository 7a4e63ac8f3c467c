/*
 * Plays whole battles to their end through the simulated player and checks the result card that
 * follows: its stars, gem count, unlock announcements, menu and experience bars. The tests launch
 * a stage, end it with win() or lose(), which come back while the card is still dropping in, and
 * then run time forward until the part under test has appeared. The card and its popup are shared
 * objects, so a second battle in one test shows on the same card as the first. Two fixtures derive
 * from the first one to repeat a scenario over several waiting times and several screen widths.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ResultsTest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/hud/MonsterBar.h"
#include "game/upgrades/UpgradeLine.h"

namespace lanehold {
namespace {

constexpr const char* kStarPicture = "Kit.pkg/starLarge";

class ResultScreen : public ResultsTest {
protected:
    using ResultsTest::ResultsTest;

    /// Lets this battle be the one that opens several creatures, several buildings and further levels.
    void winWithManyUnlocks() {
        // A fatal assertion returns only from this helper, not from the test that called it, so
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(launchInto(kPlainStage, raiseBuildingsToTheirLocks));
        winStages(8);
        profile().battleLevel->set(1, kPlainStage, 0);
        ASSERT_TRUE(win());
        // The getters fill the two lists. At least two names of each kind are required, so that
        // the tests see one announcement follow another of its own kind and not just a change of
        // kind.
        data().getUnlockNewMonster(soldiers);
        data().getUnlockNewTrap(buildings);
        ASSERT_GE(soldiers.size(), 2u);
        ASSERT_GE(buildings.size(), 2u);
        ASSERT_TRUE(data().isUnlockNewAttribute());
    }

    /// Only the level after the present one is announced when it opens.
    static void raiseBuildingsToTheirLocks() {
        for (int row = 0; row < UpgradeLine::rowCount(Tab_Buildings); ++row) {
            // The line is fetched again for each check and each raise, so no decision rests on a
            // line obtained before the last raise. The loop ends at a lock or at the highest
            // level, whichever comes first.
            const auto line = [row] { return UpgradeLine::at(Tab_Buildings, row).value(); };
            while (!line().isLocked() && !line().isAtHighestLevel()) line().raise();
        }
    }

    // Compares the lists as wholes: an unlock that is lost, or one that is added twice, fails as
    // surely as a wrong name.
    void expectUnlocksInSelection() {
        EXPECT_EQ(profile().roadSeletedSoldier, soldiers);
        EXPECT_EQ(profile().roadSeletedTraps, buildings);
    }

    // Dereferences what findButton returns, so the menu must be showing before this is called.
    static float xOf(const char* handler) { return centreOf(*findButton(handler, result())).x; }

    // Empty until winWithManyUnlocks has run; the expected announcements and the expected
    // selection are both built from these.
    std::vector<std::string> soldiers;
    std::vector<std::string> buildings;
};

TEST_F(ResultScreen, AWinShowsItsStarsAndCountsUpExactlyTheGemsGained) {
    ASSERT_TRUE(launchInto(kPlainStage));
    // As a gem on the lane does.
    data().addGainDiamond(7);
    scene().addDiamond(7, false);
    ASSERT_TRUE(win());
    EXPECT_FALSE(showsMenu());
    Node* gems = sight::label(*result(), "Gems earned");
    ASSERT_TRUE(gems);
    // The number is looked up under the caption's parent, so a matching number elsewhere on the
    // card cannot satisfy the check. It must still be 0 here, before time has run.
    EXPECT_TRUE(sight::label(*gems->getParent(), "0"));

    pilot.run(kSettleSeconds);
    // The balance has to exceed the 7 collected gems, which proves that the win added a reward.
    // Comparing the label with the whole balance supposes that the battle began with none.
    EXPECT_GT(scene().getDiamond(), 7);
    EXPECT_TRUE(sight::label(*gems->getParent(), std::to_string(scene().getDiamond())));
    EXPECT_TRUE(sight::label(*result(), "Victory!"));
    EXPECT_FALSE(sight::label(*result(), "Defeat"));

    // Asking for more than zero keeps the colour and picture checks from passing on a card without
    // a single star.
    EXPECT_GT(expectStars(result(), kGreen, kStarPicture), 0);

    ASSERT_TRUE(showsMenu());
    EXPECT_FALSE(findButton("onNextItemUp") || findButton("onNextLevelItemUp"));
    EXPECT_GT(xOf("onLobbyItemUp"), xOf("onReplayItemUp"));
}

TEST_F(ResultScreen, ALossAfterAWinKeepsNothingOfItAndReplayStartsAnew) {
    ASSERT_TRUE(launchInto(kPlainStage));
    ASSERT_TRUE(win());
    ASSERT_TRUE(press("onReplayItemUp"));
    EXPECT_FALSE(result()->isVisible());
    ASSERT_TRUE(standBy(0));
    // Read after the replay has started and before the loss, so the difference taken later is the
    // gain of the lost battle alone. If the balance went from 120 to 130, the card would have to
    // say 10.
    const int gems = scene().getDiamond();

    ASSERT_TRUE(lose());
    EXPECT_FALSE(showsMenu());
    pilot.run(kSettleSeconds);
    EXPECT_TRUE(sight::label(*result(), "Defeat"));
    EXPECT_FALSE(sight::label(*result(), "Victory!"));
    EXPECT_EQ(sight::pictures(*result(), kStarPicture).size(), 0u);
    // The win coloured the conditions that held a star, and the same card now shows the loss, so
    // each one must have been turned back to white.
    for (int i = 0; i < kStarConditions; ++i) EXPECT_EQ(findCondition(result(), i)->getColor(), kWhite);
    EXPECT_TRUE(sight::label(*sight::label(*result(), "Gems earned")->getParent(),
                             std::to_string(scene().getDiamond() - gems)));
    ASSERT_TRUE(showsMenu());
    EXPECT_GT(xOf("onLobbyItemUp"), xOf("onReplayItemUp"));

    ASSERT_TRUE(press("onLobbyItemUp") && waitForCurtain(pilot));
    EXPECT_FALSE(result()->isVisible());
    EXPECT_EQ(scene().getSceneState(), SceneState::Lobby);
}

TEST_F(ResultScreen, WithTheMultiplierTheCountStopsAtThePlainRewardAndThenClimbsToTheWhole) {
    ASSERT_TRUE(launchInto(kPlainStage));
    // Set before the win, because the reward is worked out when the battle ends.
    profile().goodsService = PI_DiamondMultiple;
    ASSERT_TRUE(win());
    Node* gems = sight::label(*result(), "Gems earned")->getParent();
    const int total = scene().getDiamond();

    // The multiplier doubles the reward, so half the total is the plain part. With a total of 60
    // the label has to read 30 on some frame and 31 on a later one, before it climbs on to 60.
    ASSERT_TRUE(pilot.runUntil([&] { return sight::label(*gems, std::to_string(total / 2)); }, kSettleSeconds));
    ASSERT_TRUE(pilot.runUntil([&] { return sight::label(*gems, std::to_string(total / 2 + 1)); }, kSettleSeconds));
    // One frame for each gem of the total leaves about two frames for each gem still to be
    // counted.
    pilot.run(static_cast<float>(total) * Pilot::kFrameTime);
    EXPECT_TRUE(sight::label(*gems, std::to_string(total)));
    EXPECT_TRUE(showsMenu());
}

TEST_F(ResultScreen, AnnouncesCreaturesThenBuildingsThenLevelsBeforeItsMenu) {
    ASSERT_NO_FATAL_FAILURE(winWithManyUnlocks());
    const ConfigManager& configs = *ConfigManager::shared();
    std::vector<std::string> announcements;
    // The expected texts are collected in the order in which they must appear. A creature's text
    // is taken from level 0 of its configuration and a building's from level 1, while a single
    // text stands for the further levels.
    for (const std::string& name : soldiers)
        announcements.push_back(localText(configs.getMonsterUpgradeConfig(name, 0)->unlockInstruction));
    for (const std::string& id : buildings)
        announcements.push_back(localText(configs.getTrapUpgradeAttr(id, 1)->unlockInstruction));
    announcements.push_back(data().getLDM()->getUnlockText());

    for (const std::string& text : announcements) {
        pilot.run(kSettleSeconds);
        // The text must not be empty either, or a missing instruction could pass for an
        // announcement.
        EXPECT_TRUE(!text.empty() && sight::label(*popup(), text)) << text;
        EXPECT_FALSE(showsMenu());
        // An impatient second tap must not skip the next one.
        ASSERT_TRUE(press("onOk", popup()));
        pilot.tap(centreOf(*findButton("onOk", popup())));
    }
    pilot.run(kSettleSeconds);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(showsMenu());
    expectUnlocksInSelection();
}

// The parameter is the number of seconds that pass between the win and the back key.
class LeavingTheResult : public ResultScreen, public testing::WithParamInterface<float> {};

TEST_P(LeavingTheResult, EarlyLosesNoUnlockAndLeavesTheLobbyFree) {
    ASSERT_NO_FATAL_FAILURE(winWithManyUnlocks());
    const int gems = scene().getDiamond();
    pilot.run(GetParam());
    const SightGate& gate = Director::shared().sightGate();
    // Noted before the key is pressed, since the key itself may change what the gate holds.
    const bool tooSoon = gate.holdsAny();
    pilot.back();
    if (tooSoon) {
        // The card or an announcement was still coming up: the key was not meant for it.
        pilot.run(0.1f);
        EXPECT_EQ(scene().getSceneState(), SceneState::Result);
        // Once the gate holds nothing, the second press counts as meant for what is on the screen.
        ASSERT_TRUE(pilot.runUntil([&] { return !gate.holdsAny(); }, kSettleSeconds));
        pilot.back();
    }
    ASSERT_TRUE(waitForCurtain(pilot));
    // Time for a late announcement to come up over the lobby, where it would block the briefing
    // opened below.
    pilot.run(kSettleSeconds);

    EXPECT_FALSE(popup()->isVisible());
    expectUnlocksInSelection();
    // The reward was in the balance as soon as win() returned, so skipping the count-up must
    // neither lose it nor add it again.
    EXPECT_EQ(scene().getDiamond(), gems);
    EXPECT_TRUE(openBriefing(pilot, kPlainStage));
}

// Before the count-up, and during the first announcement.
INSTANTIATE_TEST_SUITE_P(BySeconds, LeavingTheResult, testing::Values(0.0f, 4.0f));

class ResultAtWidth : public ResultScreen, public testing::WithParamInterface<int> {
protected:
    // The test framework sets the parameter before it builds the fixture, so it can already choose
    // the window's width here; the height stays at 640.
    ResultAtWidth() : ResultScreen({.pixels = {static_cast<float>(GetParam()), 640}}) {}

    /// The menu's buttons in world points, once the menu shows.
    std::vector<Rect> menuBoxes() {
        std::vector<Rect> boxes;
        // Gives an empty list if the menu never shows, and a shorter one if a button is missing,
        // so callers check the size.
        if (!pilot.runUntil(showsMenu, kSettleSeconds)) return boxes;
        for (const char* handler : {"onClickSoldier", "onClickStudy", "onReplayItemUp", "onLobbyItemUp"}) {
            if (const Button* button = findButton(handler, result())) boxes.push_back(boxOf(*button));
        }
        return boxes;
    }

    /// Taps every slot of the summon bar, and again, until the menu has shown for a while.
    void keepTappingTheBar() {
        // About 80 rounds of taps over 8 seconds, twice the settling time, so they fall both on
        // the arriving card and on its finished menu.
        for (float waited = 0; waited < 2 * kSettleSeconds; waited += 0.1f) {
            for (int slot = 0; slot < MonsterBar::kSlotCount; ++slot) pilot.tap(MonsterBar::shared()->getSlotPos(slot));
            pilot.run(0.1f);
        }
    }
};

// A player still tapping the bar as the battle ends must not land on the card's buttons, which would open a level-up
// and spend gems with the next tap.
TEST_P(ResultAtWidth, TapsMeantForTheSummonBarReachNoButtonAndBothOutcomesPlaceTheButtonsAlike) {
    ASSERT_TRUE(launchInto(kPlainStage));
    std::vector<Rect> bar;
    // Measured while the battle still runs. The list must not be empty, or the overlap check below
    // would pass without comparing anything.
    for (const Sprite* piece : sight::all<Sprite>(*MonsterBar::shared())) bar.push_back(boxOf(*piece));
    ASSERT_FALSE(bar.empty());

    ASSERT_TRUE(win());
    // Read after the reward has been added, so only the taps could change it from here on.
    const int gems = scene().getDiamond();
    keepTappingTheBar();
    EXPECT_EQ(scene().getSceneState(), SceneState::Result);
    EXPECT_EQ(scene().getDiamond(), gems);
    const std::vector<Rect> afterWin = menuBoxes();
    ASSERT_EQ(afterWin.size(), 4u);
    for (const Rect& button : afterWin) {
        EXPECT_TRUE(std::none_of(bar.begin(), bar.end(), [&](const Rect& piece) { return button.intersects(piece); }))
            << "a button at " << button.x << ", " << button.y;
    }

    ASSERT_TRUE(press("onReplayItemUp"));
    ASSERT_TRUE(standBy(0));
    ASSERT_TRUE(lose());
    const int gemsAfterLoss = scene().getDiamond();
    keepTappingTheBar();
    EXPECT_EQ(scene().getSceneState(), SceneState::Result);
    EXPECT_EQ(scene().getDiamond(), gemsAfterLoss);
    // Both lists run in the same order of handlers, so equality means that each button has the
    // same place and size after a loss as after a win.
    EXPECT_EQ(menuBoxes(), afterWin);
}

// With the height of 640 these widths go from about 4:3 to 2:1. The empty prefix and the name
// generator leave just the width to tell the tests apart.
INSTANTIATE_TEST_SUITE_P(, ResultAtWidth, testing::Values(854, 960, 1138, 1280), testing::PrintToStringParamName());

TEST_F(ResultScreen, ItsButtonsDoNothingOnceTheWayToTheMapIsChosen) {
    // The selection before a replay would stay open over the map.
    constexpr int kStageWithSelection = 6;
    ASSERT_TRUE(launchInto(kStageWithSelection));
    ASSERT_TRUE(lose());
    ASSERT_TRUE(press("onLobbyItemUp"));
    for (const char* handler : {"onClickSoldier", "onReplayItemUp"}) {
        // The taps fall between the choice and the curtain, while the buttons can still be found.
        // They go to the place of the button, as a player's would, and the state must stay as it
        // is.
        pilot.tap(sight::middle(*findButton(handler, result())));
        ASSERT_EQ(scene().getSceneState(), SceneState::Result) << handler;
    }
    ASSERT_TRUE(waitForCurtain(pilot));
    EXPECT_TRUE(openBriefing(pilot, kStageWithSelection));
}

TEST_F(ResultScreen, AnExperienceBarFillsOneLevelASecond) {
    ASSERT_TRUE(launchInto(kPlainStage));
    ASSERT_TRUE(win());
    pilot.run(kSettleSeconds);
    // The thresholds are 0, 100 and 300: from the middle of level 1 to a quarter of level 2.
    MonsterTypeExpData* sprout = profile().findMonsterData("sprout");
    sprout->typeExp = 50;
    // One record serves as both before and after, so the order matters: the origin is taken at 50,
    // the record is raised to 150, and setMonsterData then works with the difference of 100.
    result()->setMonsterOriginExp({{"sprout", sprout}});
    sprout->typeExp = 150;
    result()->setMonsterData();
    // Called by name, since the card offers no button for this handler after a win.
    result()->resolveMenuHandler("onNextItemUp")(nullptr, {});
    const std::vector<ProgressTimer*> bars = sight::all<ProgressTimer>(*result());
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_TRUE(sight::label(*result(), "+100"));

    struct Moment {
        float dt;
        const char* level;
        float gained;
        float before;
    };
    // Level 1 spans 100 points, so 50 is 50%, and a quarter second adds 25 to make 75. Of the next
    // 0.375 seconds, 0.25 fill level 1 and 0.125 give 12.5% of level 2. The target is 50 of the
    // 200 points of level 2, so the last full second stops at 25. The second bar marks the old
    // experience and drops to 0 once its level is left behind.
    for (const Moment& moment : {Moment{0.25f, "LV.1", 75, 50}, {0.375f, "LV.2", 12.5f, 0}, {1, "LV.2", 25, 0}}) {
        // The menu has to wait for the bar, and comes back only after the last moment has reached
        // the target.
        EXPECT_FALSE(showsMenu());
        result()->updateMonsterExpPro(moment.dt);
        EXPECT_TRUE(sight::label(*result(), moment.level));
        EXPECT_FLOAT_EQ(bars[0]->getPercentage(), moment.gained);
        EXPECT_FLOAT_EQ(bars[1]->getPercentage(), moment.before);
    }
    EXPECT_TRUE(showsMenu());
}

}  // namespace
}  // namespace lanehold

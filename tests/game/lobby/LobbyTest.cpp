// The shipped lobby, from launch, by touch.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/battle/LevelScene.h"
#include "game/core/Translation.h"
#include "game/hud/NewGuide.h"
#include "game/lobby/BigMapBar.h"
#include "game/lobby/FlagShow.h"
#include "game/lobby/HelpLayer.h"
#include "game/lobby/LobbyLayer.h"
#include "game/lobby/PushWindowLayer.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/ProfileRecords.h"
#include "game/shell/RecordingAgent.h"
#include "game/support/Sight.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// Fixture for tests that launch the game through a Pilot and play it by touch. A test calls arrive
// first: the static helpers below reach the lobby, the briefing and the guide through shared
// pointers that they dereference without a null check.
class Lobby : public testing::Test {
protected:
    /// A strip of the map without markers or buttons.
    static constexpr float kSkyY = 545;

    // Only the width varies. The height stays at 640 points, so kSkyY means the same strip at
    // whichever width a test picks.
    explicit Lobby(float width = 960) : pilot({.pixels = {width, 640}}) {}
    // A test whose own expectations all hold still fails here if failedAssertionCount has counted
    // anything.
    void TearDown() override { EXPECT_EQ(failedAssertionCount(), 0); }

    // The wins go to goToLobby as a callback, so it decides when the profile is written. The half
    // second afterwards lets the lobby settle before a test measures positions. Getting there can
    // fail, so callers assert the result before they touch the lobby.
    [[nodiscard]] bool arrive(int stagesWon, int stars = 3) {
        const bool arrived = goToLobby(pilot, [=] { winStages(stagesWon, stars); });
        pilot.run(0.5f);
        return arrived;
    }
    // Drags along the empty strip, so that no marker or button takes the touch, then waits until
    // the map has stopped coasting. A negative distance moves the map left and uncovers later
    // stages. The finger starts at x = 400, so 300 points either way keep it on the narrowest
    // screen tested.
    void swipe(float distance) {
        pilot.drag({400, kSkyY}, {400 + distance, kSkyY}, 0.2f);
        pilot.run(1.1f);
    }

    static LobbyLayer& lobby() { return *LevelScene::shared()->getLobbyLayer(); }
    static PushWindowLayer& briefing() { return *PushWindowLayer::shared(); }
    static NewGuide& guide() { return *NewGuide::share(); }
    static float mapX() { return lobby().getMap()->getPositionX(); }
    // The marker is dereferenced unchecked, so the stage must have one: a flag from 1 to 20, or a
    // cave such as 21.
    static Vec2 pointOf(int stage) { return tapPointOf(*findMarker(stage)); }
    // Looks at the horizontal place alone, with a margin of 40 points: on a screen 960 wide, the
    // tap point must lie between 40 and 920.
    static bool isInView(int stage) { return pointOf(stage).x > 40 && pointOf(stage).x < winSize().width - 40; }
    static std::size_t starsOn(int stage) { return sight::pictures(*findMarker(stage), "Lobby.pkg/flagStar").size(); }

    // Declared ahead of the pilot, so it is built first and destroyed last, and the capture spans
    // the pilot's whole life.
    LogCapture log;
    Pilot pilot;
};

// Repeats a test at several screen widths, for layouts that depend on where the map comes to rest.
// The parameter is an int because its printed form becomes part of the test's name, where only
// letters, digits and underscores are valid.
class LobbyAtWidth : public Lobby, public testing::WithParamInterface<int> {
protected:
    LobbyAtWidth() : Lobby(static_cast<float>(GetParam())) {}
};

INSTANTIATE_TEST_SUITE_P(, LobbyAtWidth, testing::Values(854, 960, 1138, 1280), testing::PrintToStringParamName());

TEST_P(LobbyAtWidth, ANewPlayerIsGuidedIntoTheFirstBattleAndTheWinMovesTheFlagOn) {
    ASSERT_TRUE(arrive(0));
    ASSERT_TRUE(guide().isVisible());
    const std::vector<Node*> tips = sight::pictures(guide(), "talk.pkg/tipsPlate");
    ASSERT_THAT(tips, SizeIs(1));
    // The number "2" is a label beside the marker, under the same parent, so it is looked up there
    // and added to the flag's own nodes. It may come back null, hence the check in the loop. Nodes
    // without a width cover nothing and are skipped.
    std::vector<Node*> nextFlag = sight::all<Node>(*findMarker(2));
    nextFlag.push_back(sight::label(*findMarker(2)->getParent(), "2"));
    for (const Node* piece : nextFlag) {
        ASSERT_NE(piece, nullptr);
        if (piece->getContentSize().width > 0) {
            EXPECT_FALSE(boxOf(*tips[0]).intersects(boxOf(*piece))) << "over flag 2";
        }
    }
    // While the guide is up, touches outside its opening must do nothing: the swipe leaves the map
    // where it was, and the tap on the help button opens no help.
    const float restX = mapX();
    swipe(-300);
    ASSERT_TRUE(tapButton(pilot, "onClickHelp"));
    EXPECT_EQ(mapX(), restX);
    EXPECT_FALSE(findScreen<HelpLayer>()->isVisible());

    // The same gesture is made twice, because the opening moves on with the guide: the first tap
    // opens the briefing, the second starts the battle.
    pilot.tap(guide().getOpening().center());
    pilot.run(1);
    ASSERT_TRUE(briefing().isVisible());
    ASSERT_TRUE(guide().isVisible());
    pilot.tap(guide().getOpening().center());
    ASSERT_TRUE(pilot.runUntil([] { return !lobby().isVisible(); }, 5));
    ASSERT_TRUE(waitForCurtain(pilot));

    // The battle is not fought. The win is written straight into the profile, and the return to
    // the lobby has to pick it up.
    winStages(1, 2);
    LevelScene::shared()->leaveForLobby();
    ASSERT_TRUE(waitForCurtain(pilot));
    EXPECT_EQ(sight::timeline(*findMarker(1)), "FlagShowE02");
    EXPECT_EQ(starsOn(1), 2u);
    EXPECT_THAT(sight::pictures(*findMarker(2), "Lobby.pkg/curFlag"), SizeIs(1));
    EXPECT_FALSE(guide().isVisible());
    // Three more seconds give a late guide, map movement or change of place time to show itself.
    // The map is still at restX, so flags 1 and 2 share one resting place at every width tested.
    pilot.run(3);
    EXPECT_EQ(mapX(), restX);
    EXPECT_FALSE(LevelScene::shared()->isChangingPlace());
}

TEST_P(LobbyAtWidth, EveryCurrentFlagIsBroughtIntoViewAndLeavesTheMapFreeToMove) {
    ASSERT_TRUE(arrive(12));
    EXPECT_EQ(lobby().getCurFlag(), findMarker(13));
    EXPECT_TRUE(isInView(13));

    // Cuts the chapter back to one stage, since the twelve wins from arrive would otherwise keep
    // the current flag at 13 while the loop starts again from one win.
    PlayerInfo::shared()->playerGameProgress.at(0)->playerLevelProgress.resize(1);
    for (int won = 1; won < 20; ++won) {
        winStages(won);
        lobby().initLabel(false);
        ASSERT_EQ(lobby().getCurFlag(), findMarker(won + 1));
        EXPECT_TRUE(isInView(won + 1)) << won;
        const float before = mapX();
        // The early flags leave the map at or near its left end and the late ones near its right
        // end. Dragging away from that end makes sure that a map that stays put is stuck, not just
        // stopped by its edge.
        swipe(won < 10 ? -40 : 40);
        EXPECT_NE(mapX(), before) << won;
    }
}

TEST_P(LobbyAtWidth, TheMapCoastsAndStopsAtItsEdges) {
    ASSERT_TRUE(arrive(1));
    const float restX = mapX();
    // 120 points to the left in 0.2 s make the 600 points a second used below. The 30 points
    // upwards are there to show that the map ignores vertical movement.
    pilot.drag({400, kSkyY}, {280, kSkyY + 30}, 0.2f);
    const float released = mapX();
    EXPECT_NEAR(released, restX - 120, 25);
    pilot.run(1);
    // 600 points a second, dying away within a quarter of a second.
    EXPECT_NEAR(mapX(), released - 80, 20);
    EXPECT_EQ(lobby().getMap()->getPositionY(), 0);

    for (int swipes = 0; swipes < 10; ++swipes) swipe(-300);
    // The map is 3600 wide and its left edge lies 480 left of its position, so this is where its
    // right edge meets the screen's. On a screen 960 wide that is -2160, a travel of 2640 from
    // 480. Ten swipes of 300 cover the travel at each width tested, 2746 at the most.
    EXPECT_NEAR(mapX(), 480 + winSize().width - 3600, 1);
    EXPECT_TRUE(isInView(20));
    for (int swipes = 0; swipes < 10; ++swipes) swipe(300);
    EXPECT_NEAR(mapX(), 480, 1);
}

// The finger goes down on a visible lobby and comes up on a hidden one. If that release were lost,
// the map would still count itself as held and the next swipe would not move it.
TEST_F(Lobby, ADragThatEndsWhileTheLobbyIsHiddenDoesNotHoldTheMap) {
    ASSERT_TRUE(arrive(1));
    pilot.press({400, kSkyY});
    pilot.step();
    lobby().setShow(false);
    pilot.release({400, kSkyY});
    pilot.step();
    lobby().setShow(true);
    swipe(-100);
    // The map can rest no further right than 480, so a drag of 100 that is obeyed takes it to 380
    // or less.
    EXPECT_LT(mapX(), 400);
}

TEST_F(Lobby, ANewPlayerWhoLeavesTheFirstBattleIsGuidedToItAgain) {
    ASSERT_TRUE(arrive(0));
    pilot.tap(guide().getOpening().center());
    pilot.run(1);
    pilot.tap(guide().getOpening().center());
    ASSERT_TRUE(pilot.runUntil([] { return !lobby().isVisible(); }, 5));
    ASSERT_TRUE(waitForCurtain(pilot));
    // Hides the guide while still in the battle, so that a guide seen after the return was put up
    // by the lobby.
    LevelScene::shared()->setNewGuideShow(false);

    LevelScene::shared()->leaveForLobby();
    ASSERT_TRUE(waitForCurtain(pilot));
    pilot.run(1);
    ASSERT_TRUE(guide().isVisible());
    EXPECT_TRUE(guide().getOpening().contains(pointOf(1)));
}

// A drag of 700 points in 0.2 s throws the map far enough to lose flag 1 and leaves it coasting.
// The guide is started at that moment, without waiting, and has to win against the movement.
TEST_F(Lobby, TheGuideStopsAMovingMapAndBringsItsFlagBack) {
    ASSERT_TRUE(arrive(0));
    LevelScene::shared()->setNewGuideShow(false);
    pilot.drag({800, kSkyY}, {100, kSkyY}, 0.2f);
    ASSERT_FALSE(isInView(1));
    lobby().initTeach(0);
    pilot.run(1);
    EXPECT_TRUE(isInView(1));
    EXPECT_TRUE(guide().getOpening().contains(pointOf(1)));
}

// The caves are numbered after the flags, so the last flag is not the chapter's last stage. Once it is won, the map
// also shows the story's end: the forest's banners on the Great Clock.
TEST_F(Lobby, TheLastFlagShowsItsStarsAndTheMapTheEndingOnceWon) {
    ASSERT_TRUE(arrive(19, 2));
    EXPECT_THAT(sight::pictures(*findMarker(20), "Lobby.pkg/curFlag"), SizeIs(1));
    EXPECT_EQ(starsOn(20), 0u);
    // One such picture for each stage won. The current flag, 20, uses another, so it is not
    // counted yet.
    EXPECT_THAT(sight::pictures(*lobby().getMap(), "Lobby.pkg/normalFlag"), SizeIs(19));

    winStages(20, 2);
    // The outcome must be the same with the intro and without it. There is no flag after 20, so it
    // remains the current one, but it now wears the look of a won stage.
    for (const bool intro : {true, false}) {
        lobby().initLabel(intro);
        EXPECT_EQ(lobby().getCurFlag(), findMarker(20));
        EXPECT_THAT(sight::pictures(*findMarker(20), "Lobby.pkg/curFlag"), IsEmpty()) << intro;
        EXPECT_THAT(sight::pictures(*findMarker(20), "Lobby.pkg/normalFlag"), SizeIs(1)) << intro;
        EXPECT_EQ(starsOn(20), 2u) << intro;
        EXPECT_TRUE(isInView(20)) << intro;
        // The twenty won flags account for 20 of these pictures. Anything above that is the
        // banners of the ending, which use the same one.
        EXPECT_THAT(sight::pictures(*lobby().getMap(), "Lobby.pkg/normalFlag"), SizeIs(testing::Gt(20u))) << intro;
    }
}

// Ten stages at two stars make 20, which is not enough for cave 21. A third star on stage 1 makes
// 21 and opens it, while cave 22 stays shut. The lobby shows the change once initLabel has run
// again.
TEST_F(Lobby, ACaveOpensAtItsTotalOfStars) {
    ASSERT_TRUE(arrive(10, 2));
    EXPECT_EQ(sight::timeline(*findMarker(21)), "");
    EXPECT_THAT(sight::pictures(*findMarker(21), "Lobby.pkg/caveBoards"), SizeIs(1));
    EXPECT_FALSE(openBriefing(pilot, 21));

    winStages(1, 3);
    lobby().initLabel(true);
    EXPECT_EQ(sight::timeline(*findMarker(21)), "faguang");
    EXPECT_FALSE(findMarker(22)->isOpened());
    ASSERT_TRUE(startStage(pilot, 21));
    EXPECT_EQ(PlayerInfo::shared()->battleLevel->smallLevel, 21);
}

TEST_F(Lobby, TheBriefingTellsOfItsStageAndClosesBackToTheMap) {
    // Created before the launch, so that it also records calls made on the way to the lobby.
    RecordingAgent analytics;
    ASSERT_TRUE(arrive(2, 2));
    // With two stages won, stage 3 is the current one and stage 4 is still closed.
    EXPECT_FALSE(openBriefing(pilot, 4));

    for (const auto& [stage, stars] : {std::pair{2, 2u}, {3, 0u}}) {
        ASSERT_TRUE(openBriefing(pilot, stage));
        // The title, the goal and its heading, three conditions and the button.
        EXPECT_THAT(sight::texts(briefing()), SizeIs(7));
        EXPECT_THAT(sight::texts(briefing()), Contains(localText("stage_" + std::to_string(stage))));
        EXPECT_THAT(sight::pictures(briefing(), "pause.pkg/pauseStarSel"), SizeIs(stars));
        EXPECT_THAT(sight::pictures(briefing(), "pause.pkg/notRequire"), SizeIs(6));
        EXPECT_FALSE(guide().isVisible());
        ASSERT_TRUE(tapButton(pilot, "onClickX"));
        pilot.run(0.5f);
        EXPECT_FALSE(briefing().isVisible());
    }
    // Two briefings were opened, yet each of these calls is reported exactly once.
    EXPECT_THAT(analytics.calls, Contains("firstChooseLevel").Times(1));
    EXPECT_THAT(analytics.calls, Contains("seeLevelMsg").Times(1));
}

// Stage 11 asks for no builds (at most 0), only Sprouts and Tuskers (a strict list, goal 999) and a win in under 180 s.
TEST_F(Lobby, AWonStagesBriefingLightsTheStarsOfItsBestResult) {
    // One result as the profile stores it, with the stars it should light. The progress holds, in
    // order, the number of builds, the count for the strict list and the time in seconds.
    struct Case {
        int stars;
        std::array<int, 3> progress;
        std::array<bool, 3> earned;
    };
    const Case cases[] = {
        {3, {0, 40, 120}, {true, true, true}},
        {2, {0, 40, 200}, {true, true, false}},
        // The strict list failed with its count still under its goal: only the star count tells.
        {2, {0, 40, 120}, {true, false, true}},
        {0, {1, 40, 200}, {false, false, false}},
    };
    ASSERT_TRUE(arrive(11));
    // A reference into the profile itself, so each case overwrites the same stored result, and the
    // briefing opened later reads it too.
    StarCollectionData& result = *PlayerInfo::shared()->findResult(1, 11, LD_Easy);
    const LevelAttributeItem& row = *findStageRow(11);
    for (const Case& test : cases) {
        result.starNum = test.stars;
        result.firstStarPro = test.progress[0];
        result.secondStarPro = test.progress[1];
        result.thirdStarPro = test.progress[2];
        EXPECT_EQ(findEarnedStars(row, &result), test.earned) << test.stars << " stars, time " << test.progress[2];
    }
    // A stage without a result has earned nothing, and the null pointer is a valid way to say so.
    EXPECT_EQ(findEarnedStars(*findStageRow(12), nullptr), (std::array{false, false, false}));

    // The third case again, this time through the screen. No builds and 120 s earn the first and
    // third star, which accounts for both, so the middle mark must stay dark.
    result.starNum = 2;
    result.firstStarPro = 0;
    result.secondStarPro = 40;
    result.thirdStarPro = 120;
    ASSERT_TRUE(openBriefing(pilot, 11));
    std::vector<bool> lit;
    // A mark in the default colour counts as lit; an unlit one is tinted. The marks are expected
    // in the order of the conditions.
    for (const Node* mark : sight::pictures(briefing(), "Kit.pkg/star")) lit.push_back(mark->getColor() == Color3{});
    EXPECT_EQ(lit, (std::vector{true, false, true}));
}

TEST_F(Lobby, LeavingTheFirstBriefingTakesTheGuideAway) {
    ASSERT_TRUE(arrive(0));
    ASSERT_TRUE(openBriefing(pilot, 1));
    ASSERT_TRUE(guide().isVisible());
    // Closes the briefing with the back key instead of its button. Starting stage 1 afterwards
    // shows that the guide left nothing behind that blocks touches.
    pilot.back();
    pilot.run(0.5f);
    EXPECT_FALSE(guide().isVisible());
    EXPECT_TRUE(startStage(pilot, 1));
}

TEST_F(Lobby, AStageWithoutARowClosesBackToTheMap) {
    ASSERT_TRUE(arrive(1));
    ASSERT_TRUE(openBriefing(pilot, 2));
    // Opening the briefing has set the stage to 2. It is overwritten afterwards with a number that
    // has no row, so the start button meets the bad value. The briefing must close without a
    // change of place, and the lobby must still open another.
    PlayerInfo::shared()->battleLevel->smallLevel = 77;
    ASSERT_TRUE(tapButton(pilot, "onStartFight"));
    pilot.run(0.6f);
    EXPECT_FALSE(LevelScene::shared()->isChangingPlace());
    EXPECT_TRUE(openBriefing(pilot, 2));
}

TEST_F(Lobby, TheHelpIsModalTurnsItsPagesAndReopensOnTheFirst) {
    ASSERT_TRUE(arrive(1));
    // The first page is recognised by its arrows: there is one to go on and none to go back.
    const auto isOnFirstPage = [] { return findButton("onClickNext") && !findButton("onClickPre"); };
    ASSERT_TRUE(tapButton(pilot, "onClickHelp"));
    EXPECT_TRUE(isOnFirstPage());
    pilot.tap(pointOf(2));
    EXPECT_FALSE(briefing().isVisible());

    // Forward, back and forward again ends on the second page, so the help is closed away from the
    // page on which it has to reopen.
    for (const char* arrow : {"onClickNext", "onClickPre", "onClickNext"}) ASSERT_TRUE(tapButton(pilot, arrow));
    EXPECT_EQ(sight::label(*findScreen<HelpLayer>(), localText("helpSummon")), nullptr);
    ASSERT_TRUE(tapButton(pilot, "onClickExit"));
    ASSERT_TRUE(tapButton(pilot, "onClickHelp"));
    EXPECT_TRUE(isOnFirstPage());
}

TEST_F(Lobby, TheSwitchesShowTheirStateAndOnlyAnEffectThatIsOnIsHeard) {
    ASSERT_TRUE(arrive(1));
    // Music and effects start switched on, so the first pass turns them off and the second on
    // again.
    for (const bool on : {false, true}) {
        ASSERT_TRUE(tapButton(pilot, "onTurnMusic"));
        EXPECT_EQ(pilot.audio().isMusicPlaying(), on);
        // Drops the sounds made so far, leaving just what the next tap causes. That tap is heard
        // when it switches effects off, because they were still on, and is silent when it switches
        // them on.
        pilot.audio().forgetEffects();
        ASSERT_TRUE(tapButton(pilot, "onTurnEffect"));
        EXPECT_EQ(pilot.audio().effects().empty(), on);
        for (const char* handler : {"onTurnMusic", "onTurnEffect"}) {
            // The button's look and its icon, and over them the ban mark.
            EXPECT_THAT(sight::all<Sprite>(*findButton(handler)), SizeIs(on ? 2 : 3)) << handler;
        }
    }
}

TEST_F(Lobby, WithBothUpgradesAffordableOnlyTheCreaturesGetTheTip) {
    ASSERT_TRUE(arrive(1));
    EXPECT_THAT(sight::pictures(lobby(), "Lobby.pkg/upgradeBadge"), IsEmpty());
    LevelScene::shared()->addDiamond(12345, false);
    EXPECT_THAT(sight::texts(lobby()), Contains("12345"));

    // The counter follows the diamonds at once, while the badges are checked after the labels are
    // built anew. Both buttons get a badge, but there is a single tip.
    lobby().initLabel(true);
    EXPECT_THAT(sight::pictures(lobby(), "Lobby.pkg/upgradeBadge"), SizeIs(2));
    const std::vector<Node*> tips = sight::pictures(lobby(), "Lobby.pkg/tipBubble");
    ASSERT_THAT(tips, SizeIs(1));
    const float tipX = centreOf(*tips[0]).x;
    // The tip's owner is judged by distance: its centre must lie nearer to the soldier button than
    // to the architecture button.
    EXPECT_LT(std::abs(tipX - centreOf(*findButton("onClickSoldier")).x),
              std::abs(tipX - centreOf(*findButton("onClickArchitecture")).x));
}

// Wherever the map rests, the tip lies clear of every flag, star, number and cave sign.
TEST_P(LobbyAtWidth, TheUpgradeTipHidesNothingOfTheMap) {
    ASSERT_TRUE(arrive(1));
    LevelScene::shared()->addDiamond(12345, false);
    for (int won = 1; won <= 20; ++won) {
        winStages(won);
        lobby().initLabel(false);
        const std::vector<Node*> tips = sight::pictures(lobby(), "Lobby.pkg/tipBubble");
        ASSERT_THAT(tips, SizeIs(1));
        const Rect tip = boxOf(*tips[0]);
        // The markers' common parent also holds their numbers and signs, so searching from there
        // covers them all. The tip stays with the screen while the map moves, which is why each
        // resting place is tried.
        for (const Sprite* piece : sight::all<Sprite>(*findMarker(1)->getParent())) {
            EXPECT_FALSE(tip.intersects(boxOf(*piece))) << won << " won, at " << boxOf(*piece).x;
        }
    }
}

// Wherever the map rests or is dragged to, no region's name is cut by the screen's edge, and the current flag's region
// shows its name.
TEST_P(LobbyAtWidth, NoRegionsNameIsCutAndTheCurrentOneShows) {
    ASSERT_TRUE(arrive(0));
    const auto& names = lobby().getMap()->getRegionNames();
    ASSERT_TRUE(std::all_of(names.begin(), names.end(), [](const Node* name) { return name != nullptr; }));
    const Rect screen = Rect::at({}, winSize());
    // A box lies within the screen when two opposite corners do, so the other two need no check.
    const auto isWhole = [&screen](const Node* name) {
        const Rect box = boxOf(*name);
        return screen.contains(box.origin()) && screen.contains({box.maxX(), box.maxY()});
    };
    const auto expectNoneCut = [&](const std::string& where) {
        for (const Node* name : names) {
            // Hidden names and names wholly off the screen are fine. What may not happen is a
            // visible name that is partly inside.
            if (name->isVisible() && boxOf(*name).intersects(screen)) {
                EXPECT_TRUE(isWhole(name)) << where;
            }
        }
    };
    for (int won = 0; won < 20; ++won) {
        winStages(won);
        lobby().initLabel(false);
        pilot.run(0.1f);
        // Each region spans five flags. With 7 stages won the current flag is 8, and 7 / 5 gives
        // region 1; with 19 won it is flag 20, in region 3.
        const Node* current = names.at(static_cast<std::size_t>(won / 5));
        EXPECT_TRUE(current->isVisible() && isWhole(current)) << won << " won";
        expectNoneCut(std::to_string(won) + " won");
    }
    // The loop above ended at flag 20, so these swipes lead back towards the start. Twelve of them
    // cover the whole map at each width.
    for (int swipes = 0; swipes < 12; ++swipes) {
        swipe(300);
        expectNoneCut("after " + std::to_string(swipes) + " swipes");
    }
}

// The names are laid out only while the lobby shows, and are in place on the frame it shows again.
TEST_F(Lobby, RegionNamesRestWhileTheLobbyIsHiddenAndFitAtOnceWhenItShows) {
    ASSERT_TRUE(arrive(0));
    const auto& names = lobby().getMap()->getRegionNames();
    ASSERT_TRUE(std::all_of(names.begin(), names.end(), [](const Node* name) { return name != nullptr; }));
    const auto layout = [&names] {
        std::vector<std::pair<float, bool>> places;
        for (const Node* name : names) places.emplace_back(name->getPositionX(), name->isVisible());
        return places;
    };
    const auto before = layout();
    lobby().setShow(false);
    // Moves the map behind the hidden lobby's back. The frames run next must leave the names as
    // they were.
    lobby().getMap()->setPositionX(mapX() - 700);
    pilot.run(0.2f);
    EXPECT_EQ(layout(), before);
    // No frame runs between this call and the checks, so the names must be laid out by setShow
    // itself. Otherwise the first picture would show them at their old places.
    lobby().setShow(true);
    const Rect screen = Rect::at({}, winSize());
    EXPECT_NE(layout(), before);
    for (const Node* name : names) {
        if (!name->isVisible()) continue;
        const Rect box = boxOf(*name);
        if (box.intersects(screen)) {
            EXPECT_TRUE(screen.contains(box.origin()) && screen.contains({box.maxX(), box.maxY()})) << box;
        }
    }
}

}  // namespace
}  // namespace lanehold

/*
 * Opens the pause screen over a running battle and checks its stars, exits and sound switches.
 * Leaving takes two steps: a press starts the close, and the chosen exit acts once the screen is
 * gone, except that the back key resumes the battle at once. The tests watch the pause flag and
 * the battle clock across that gap to tell resuming, restarting and returning to the lobby apart.
 */
#include <string>

#include "ResultsTest.h"
#include "engine/ui/Button.h"
#include "game/shell/Switches.h"

namespace lanehold {
namespace {

constexpr Color3 kObtained{127, 252, 60};
constexpr const char* kHeldStar = "pause.pkg/pauseStarSel";

using PauseScreen = ResultsTest;

TEST_F(PauseScreen, ShowsTheStarsAsTheyStandAtEachOpening) {
    ASSERT_TRUE(launchInto(kPlainStage));
    ASSERT_TRUE(openPause());
    EXPECT_TRUE(sight::label(*pause(), localText(data().getLevelAttribute()->name)));
    EXPECT_TRUE(sight::label(*pause(), localText(data().getEndCondition()->winCondition)));
    EXPECT_EQ(expectStars(pause(), kObtained, kHeldStar), 0);

    ASSERT_TRUE(press("onClickX", pause()));
    pilot.run(1);
    const StarEvaluationDataController& stars = *StarEvaluationDataController::shared();
    // Reaching the goal wins a star of some kinds and not of others, so the check below asks for
    // more than none instead of the full number.
    for (int i = 0; i < kStarConditions; ++i) onConsoleCommand(formatText("set_star %d %d", i, stars.getGoal(i)));
    ASSERT_TRUE(openPause());
    EXPECT_GT(expectStars(pause(), kObtained, kHeldStar), 0);
    for (int i = 0; i < kStarConditions; ++i)
        EXPECT_TRUE(sight::label(*findCondition(pause(), i)->getParent(), std::to_string(stars.getCurProgress(i))));
}

TEST_F(PauseScreen, EachWayOutActsOnceTheScreenHasClosed) {
    ASSERT_TRUE(launchInto(kPlainStage) && standBy(5));
    const auto closed = [this] { return pilot.runUntil([] { return !pause()->isVisible(); }, 1); };

    ASSERT_TRUE(openPause() && press("onClickContinue", pause()));
    EXPECT_TRUE(battle().bPauseGame());
    ASSERT_TRUE(closed());
    EXPECT_TRUE(battle().isInGame());
    // Five seconds were played before the pause, so a clock of at least 5 shows that the battle
    // went on and was not restarted.
    EXPECT_GE(battle().getLevelBattleTime(), 5);

    ASSERT_TRUE(openPause() && press("onClickRestart") && closed() && standBy(0));
    EXPECT_LT(battle().getLevelBattleTime(), 1);

    // The key resumes at once, and does not repeat the restart.
    ASSERT_TRUE(standBy(2) && openPause());
    pilot.back();
    EXPECT_TRUE(battle().isInGame());
    ASSERT_TRUE(closed());
    EXPECT_TRUE(battle().isInGame());
    // A restart left over from the earlier press would have put the clock back below 2.
    EXPECT_GE(battle().getLevelBattleTime(), 2);

    ASSERT_TRUE(openPause() && press("onClickHall") && closed());
    EXPECT_TRUE(battle().bPauseGame());
    ASSERT_TRUE(waitForCurtain(pilot));
    EXPECT_EQ(scene().getSceneState(), SceneState::Lobby);
}

TEST_F(PauseScreen, TheBackKeyDuringTheCloseKeepsTheWayOutThatWasChosen) {
    ASSERT_TRUE(launchInto(kPlainStage) && standBy(2));
    const auto pressThenBack = [this](const char* handler) {
        const bool pressed = openPause() && press(handler, pause());
        // Sampled before the key is sent: the key has to arrive while the screen is still on its
        // way out, or the case would not be tested.
        const bool closing = pause()->isVisible();
        pilot.back();
        return pressed && closing && pilot.runUntil([] { return !pause()->isVisible(); }, 1);
    };

    ASSERT_TRUE(pressThenBack("onClickRestart") && standBy(0));
    EXPECT_LT(battle().getLevelBattleTime(), 1);

    ASSERT_TRUE(standBy(2) && pressThenBack("onClickHall"));
    EXPECT_TRUE(battle().bPauseGame()) << "the battle stands still under the curtain";
    ASSERT_TRUE(waitForCurtain(pilot));
    EXPECT_EQ(scene().getSceneState(), SceneState::Lobby);
}

TEST_F(PauseScreen, ItsClosingDoesNotResumeWhatHasStoppedTheBattleSince) {
    ASSERT_TRUE(launchInto(kPlainStage) && openPause());
    pilot.back();
    // The back key has resumed the battle; this stops it again during the close, and the end of
    // that close must leave the stop in place.
    scene().setGbmShow(true);
    pilot.run(1);
    EXPECT_FALSE(pause()->isVisible());
    EXPECT_TRUE(battle().bPauseGame());
}

TEST_F(PauseScreen, TheSwitchesShowTheirStateAndMusicComesBackAsTheLevels) {
    constexpr const char* kOffMark = "Kit.pkg/ban";
    ASSERT_TRUE(launchInto(kPlainStage));
    // Set before the screen opens, so that the off mark comes from the stored state and not from a
    // press.
    isHaveEffect = false;
    ASSERT_TRUE(openPause());
    EXPECT_EQ(sight::pictures(*findButton("onTurnEffect", pause()), kOffMark).size(), 1u);

    ASSERT_TRUE(press("onTurnEffect", pause()) && press("onTurnMusic", pause()));
    EXPECT_TRUE(isHaveEffect);
    EXPECT_FALSE(pilot.audio().isMusicPlaying());
    EXPECT_EQ(sight::pictures(*findButton("onTurnEffect", pause()), kOffMark).size(), 0u);
    EXPECT_EQ(sight::pictures(*findButton("onTurnMusic", pause()), kOffMark).size(), 1u);

    ASSERT_TRUE(press("onTurnMusic", pause()));
    EXPECT_TRUE(pilot.audio().isMusicPlaying());
    // Compared by its end, so a path in front of the level's music name does not matter.
    EXPECT_TRUE(pilot.audio().music().ends_with(data().getLevelAttribute()->backGroundMusicName));
}

}  // namespace
}  // namespace lanehold

// The tutorials of the first two stages, followed by touch from a new profile.

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/Trap.h"
#include "game/config/TrapConfig.h"
#include "game/hud/HelpTalkLayer.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/NewGuide.h"
#include "game/hud/skillGuide.h"
#include "game/lobby/PushWindowLayer.h"
#include "game/monsters/Monster.h"
#include "game/profile/PlayerInfo.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

// Longest wait for anything the tutorial should show next; a step that has not come by then fails
// the test instead of hanging it.
constexpr float kPatience = 15;
constexpr Vec2 kOnTheTalk{400, 400};

enum class Habit { Taps, DoubleClicks, Holds };

struct Learner {
    float width;
    Habit habit;
};

// Also gives each test instance its name, such as TapsAt854, so the output must stay letters and
// digits: a width of 853.5 would put a dot in it. The names are picked by the enum's value and
// must keep its order.
std::ostream& operator<<(std::ostream& out, Learner learner) {
    constexpr const char* kHabits[] = {"Taps", "DoubleClicks", "Holds"};
    return out << kHabits[static_cast<int>(learner.habit)] << "At" << learner.width;
}

// Each test runs once per learner, whose window width and manner of touching come from the
// parameter. The helpers that use ASSERT return only from themselves on failure, so the tests wrap
// them in ASSERT_NO_FATAL_FAILURE to stop there as well.
class Tutorial : public testing::TestWithParam<Learner> {
protected:
    // A test whose own checks all passed still fails here if an assertion was counted as failed
    // while it ran.
    void TearDown() override { EXPECT_EQ(failedAssertionCount(), 0); }

    static HelpTalkLayer& talk() { return *findScreen<HelpTalkLayer>(); }
    static NewGuide& circle() { return *NewGuide::share(); }
    static skillGuide& pointer() { return *skillGuide::share(); }

    // Units are placed relative to the road, which itself moves under the camera, so the road's x
    // is added to get a screen x. Both ends of the range count, and the defaults take in units far
    // off screen.
    static int countUnits(TeamType team, float fromScreenX = -9999, float toScreenX = 9999) {
        int count = 0;
        battle().getRoad()->forEachMonster(team, [&](Monster* unit) {
            const float x = unit->getPositionX() + battle().getRoad()->getPositionX();
            count += x >= fromScreenX && x <= toScreenX;
        });
        return count;
    }

    // Null if no trap has that name; with several, the last one visited is returned.
    static Trap* findTrap(const std::string& name) {
        Trap* found = nullptr;
        battle().getRoad()->forEachTrap([&](Trap* trap) {
            if (trap->getConfig()->name == name) found = trap;
        });
        return found;
    }

    // The second click of a double click lands 0.08 s later on the same point, whatever the first
    // one has opened or closed there. A hold is a drag that ends where it began.
    void touch(Vec2 point) {
        switch (GetParam().habit) {
            case Habit::Taps: pilot.tap(point); break;
            case Habit::DoubleClicks:
                pilot.tap(point);
                pilot.run(0.08f);
                pilot.tap(point);
                break;
            case Habit::Holds: pilot.drag(point, point, 2); break;
        }
    }

    void readTalk(const std::string& path) {
        ASSERT_TRUE(pilot.runUntil([] { return talk().isVisible(); }, kPatience)) << path;
        ASSERT_EQ(talk().getTalkPath(), path);
        const float clock = battle().getCurTime();
        // The path is compared as well, so the loop ends when another talk takes this one's place,
        // leaving that talk to its own call.
        while (talk().isVisible() && talk().getTalkPath() == path) {
            ASSERT_TRUE(pilot.runUntil([] { return talk().acceptsTap(); }, kPatience));
            // Compared exactly, because the battle must stand still for as long as the talk is
            // read.
            ASSERT_EQ(battle().getCurTime(), clock);
            touch(kOnTheTalk);
        }
    }

    /// Taps all over the window but in `opening`, and tries to pause.
    void expectEverythingDeadBut(Rect opening) {
        const float clock = battle().getCurTime();
        const float camera = battle().getDrl()->getCurValue();
        // The grid is 40 apart: a window of 854 by 640 gets 22 columns and 16 rows, less the
        // points inside the opening.
        for (float x = 10; x < winSize().width; x += 40) {
            for (float y = 10; y < winSize().height; y += 40) {
                if (!opening.contains({x, y})) pilot.tap({x, y});
            }
        }
        pilot.back();
        EXPECT_TRUE(battle().isTeach());
        EXPECT_TRUE(LevelScene::shared()->isInGame());
        EXPECT_EQ(battle().getCurTime(), clock);
        EXPECT_EQ(battle().getDrl()->getCurValue(), camera);
    }

    // Does not wait: the pointer must already be showing when this is called.
    void followPointerToIconOf(const Trap& trap) {
        ASSERT_TRUE(pointer().isVisible());
        const Rect opening = pointer().getOpening();
        ASSERT_TRUE(isNear(opening.center(), centreOf(*battle().findTowerIcon(trap.getID())), 5));
        expectEverythingDeadBut(opening);
        touch(opening.center());
    }

    void followPointerToLane(float fromCentre) {
        const Vec2 spot{winSize().width / 2 + fromCentre, 250};
        // Waiting for an opening that contains the spot, not merely for a visible pointer, keeps
        // one still showing elsewhere from being taken for this step.
        const auto pointsThere = [spot] { return pointer().isVisible() && pointer().getOpening().contains(spot); };
        ASSERT_TRUE(pilot.runUntil(pointsThere, kPatience));
        expectEverythingDeadBut(pointer().getOpening());
        // At a width of 960 and 150 from the centre, the spot is at 630 and enemies count from 566
        // to the right edge.
        EXPECT_GT(countUnits(TT_Enemy, spot.x - 64, winSize().width), 0) << "no enemy in sight to use the trap on";
        touch(spot);
    }

    void expectBattleToRunOn() {
        const float clock = battle().getCurTime();
        pilot.run(5);
        EXPECT_NEAR(battle().getCurTime(), clock + 5, 0.05);
        EXPECT_FALSE(circle().isVisible() || pointer().isVisible() || talk().isVisible());
    }

    // Declared before the pilot, so it is constructed first and destroyed last.
    LogCapture log;
    Pilot pilot{{.pixels = {GetParam().width, 640}}};
};

TEST_P(Tutorial, TheCircleLeadsFromTheMapToTheFirstSummon) {
    ASSERT_TRUE(goToLobby(pilot));
    ASSERT_TRUE(pilot.runUntil([] { return circle().isVisible(); }, kPatience));
    pilot.run(1);
    EXPECT_TRUE(isNear(circle().getOpening().center(), tapPointOf(*findMarker(1)), 10));
    touch(circle().getOpening().center());
    pilot.run(1);
    ASSERT_TRUE(PushWindowLayer::shared()->isVisible() && circle().isVisible());
    EXPECT_TRUE(isNear(circle().getOpening().center(), centreOf(*findButton("onStartFight")), 1));
    touch(circle().getOpening().center());
    ASSERT_TRUE(waitForCurtain(pilot));

    ASSERT_NO_FATAL_FAILURE(readTalk("talk/guide_1.csv"));
    ASSERT_TRUE(circle().isVisible());
    // Copied before the touch, which makes the circle go away.
    const Rect opening = circle().getOpening();
    EXPECT_TRUE(isNear(opening.center(), MonsterBar::shared()->getSlotPos(0)));
    expectEverythingDeadBut(opening);
    // No unit yet after all those taps, so the one counted next comes from the touch in the
    // opening.
    EXPECT_EQ(countUnits(TT_Player), 0);
    touch(opening.center());
    EXPECT_GT(countUnits(TT_Player), 0);
    EXPECT_FALSE(circle().isVisible());

    ASSERT_NO_FATAL_FAILURE(readTalk("talk/guide_2.csv"));
    EXPECT_EQ(PlayerInfo::shared()->teach1, 1);
    expectBattleToRunOn();
}

TEST_P(Tutorial, ThePointerLeadsThroughTheBarricadeAndTheFlame) {
    ASSERT_TRUE(goToLobby(pilot, [] { winStages(1); }) && startStage(pilot, 2));
    ASSERT_NO_FATAL_FAILURE(readTalk("talk/guide_3.csv"));
    const float travel = static_cast<float>(battle().getRoad()->getMaxLength()) - winSize().width;
    // The camera's value runs negative towards the enemy's end: with a road of 2960 and a window
    // of 960, travel is 2000 and the value must lie within 32 of -1800.
    EXPECT_NEAR(battle().getDrl()->getCurValue(), -0.9 * travel, 32);
    const Trap* stakes = findTrap("stakes_1");
    const Trap* flame = findTrap("flame_1");
    ASSERT_TRUE(stakes && flame);

    ASSERT_NO_FATAL_FAILURE(followPointerToIconOf(*stakes));
    EXPECT_EQ(countUnits(TT_Enemy, 0, winSize().width / 2 + 150), 0) << "the barricade would stand behind them";
    ASSERT_NO_FATAL_FAILURE(followPointerToLane(150));
    ASSERT_NO_FATAL_FAILURE(readTalk("talk/guide_4.csv"));
    // The barricade is counted among the player's units, so one in the right half of the window
    // shows that it was placed.
    EXPECT_GT(countUnits(TT_Player, winSize().width / 2, winSize().width), 0) << "no barricade";

    ASSERT_NO_FATAL_FAILURE(followPointerToIconOf(*flame));
    ASSERT_NO_FATAL_FAILURE(followPointerToLane(230));
    // A second click on the flame's icon calls it off again.
    EXPECT_EQ(flame->getEnergy() < 1, GetParam().habit != Habit::DoubleClicks) << "whether the flame burnt";
    // Holds for double-clickers too, although their flame was called off.
    EXPECT_EQ(PlayerInfo::shared()->teach2, 1);
    expectBattleToRunOn();
}

/// Every habit at the narrowest, the designed, a wide and the widest window.
std::vector<Learner> everyLearner() {
    std::vector<Learner> learners;
    for (const Habit habit : {Habit::Taps, Habit::DoubleClicks, Habit::Holds}) {
        // Three habits at four widths make 12 learners, so the two tests run 24 times.
        for (const float width : {854.0f, 960.0f, 1138.0f, 1280.0f}) learners.push_back({width, habit});
    }
    return learners;
}

INSTANTIATE_TEST_SUITE_P(, Tutorial, testing::ValuesIn(everyLearner()), testing::PrintToStringParamName());

}  // namespace
}  // namespace lanehold

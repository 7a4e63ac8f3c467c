/*
 * Spins the slot machine during a real battle and checks the gems taken, the pictures on the reels
 * and the units that walk in. The fixture brings the battle to the fight with no player unit on
 * the road, so that each unit counted later is a prize, and leaves the machine open with gems for
 * exactly one spin. `rig` fixes the outcome through the random seed, and `prize` translates a
 * reel's result into a unit. Touches before, during and after the machine's appearance, the pause
 * screen and a restart are tried around that spin.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/config/MonsterConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/core/FakeRandom.h"
#include "game/core/ResourceManager.h"
#include "game/hud/HandySelectCell.h"
#include "game/monsters/Monster.h"
#include "game/support/Sight.h"
#include "game/upgrades/GamblingMachine.h"
#include "game/upgrades/SpendingTest.h"
#include "pilot/BattlePlayer.h"

namespace lanehold {
namespace {

using testing::Contains;
using testing::IsEmpty;

using Results = std::array<int, 3>;

class SlotMachine : public SpendingTest {
protected:
    static constexpr float kSpinSeconds = 6.1f;
    /// Longer than the machine takes to appear and a person to see it, before which it takes no tap.
    static constexpr float kAppearingSeconds = 1;
    /// From the reels' stop until the last of nine has walked in.
    static constexpr float kPayOutSeconds = 8;

    // The price is read from the machine, which therefore has to wait until the stage has started.
    // A balance of one price makes a spin visible as 0 gems and a refused one as an unchanged
    // balance.
    void SetUp() override {
        arrive(2, 0);
        ASSERT_TRUE(startStage(pilot, 1));
        getToTheFight();
        setGems(machine().getSpinPrice());
        LevelScene::shared()->setGbmShow(true);
        pilot.run(kAppearingSeconds);
    }

    // Lets the player take turns until the battle accepts play, for at most 100 turns, so that a
    // stage that never gets there fails instead of hanging.
    void getToTheFight() {
        BattlePlayer player(pilot, Tactics::plain(1));
        for (int turn = 0; turn < 100 && !battle().isInGame(); ++turn) player.takeTurn();
        ASSERT_TRUE(battle().isInGame());
        ASSERT_THAT(army(), IsEmpty());
    }

    /// Sets the dice so that the next three draws give these results.
    static void rig(const Results& wanted) {
        const auto draw = [] { return GamblingMachine::getResult(FakeRandom::randFloat(0, 1)); };
        long seed = 0;
        do srand48(++seed);
        while (Results{draw(), draw(), draw()} != wanted);
        srand48(seed);
    }

    // A result holds the soldier's type and level in one number: the remainder is the type, the
    // quotient the level, counted from 0. With 8 types, for instance, 10 would be type 2 at level
    // 1, which the screen calls level 2.
    static const MonsterUpgradeConfig& prize(int result) {
        const int types = tables().getMonsterTypeNum();
        return *tables().getMonsterUpgradeConfig(tables().getMonsterIndexConfig(result % types)->typeName,
                                                 result / types);
    }
    static std::vector<std::string> army() {
        std::vector<std::string> names;
        battle().getRoad()->forEachMonster(TT_Player, [&](Monster* unit) { names.push_back(unit->getConfig()->name); });
        return names;
    }
    /// The cell in the middle of each reel, which is the one that counts; one is missing when a reel stands between
    /// two.
    static std::vector<HandySelectCell*> middleRow() {
        // A cell counts when its centre lies within a point of its reel's centre. The order is
        // that of the reels, so the index matches that of the results.
        std::vector<HandySelectCell*> cells;
        for (TableView* reel : sight::all<TableView>(machine())) {
            for (HandySelectCell* cell : sight::all<HandySelectCell>(*reel)) {
                const Vec2 centre = cell->convertToWorldSpace(Rect::at({}, GamblingMachine::kCellSize).center());
                if (isNear(centre, sight::middle(*reel), 1)) cells.push_back(cell);
            }
        }
        return cells;
    }
    static GamblingMachine& machine() { return *findScreen<GamblingMachine>(); }
    static RoadLevelLayer& battle() { return *RoadLevelLayer::shared(); }
};

// What three results should bring. The multiplier of a reel is how often its result occurs, and
// each reel pays its unit that many times: 10, 1, 10 gives 2 + 1 + 2 = 5 units, four of them 10,
// and three alike give 3 + 3 + 3 = 9.
struct Spin {
    Results reels;
    std::vector<std::string> multipliers;
    std::vector<int> units;

    friend void PrintTo(const Spin& spin, std::ostream* out) { *out << spin.units.size() << "Units"; }
};

class SlotMachineSpin : public SlotMachine, public testing::WithParamInterface<Spin> {};
INSTANTIATE_TEST_SUITE_P(Outcomes, SlotMachineSpin,
                         testing::Values(Spin{{0, 9, 23}, {"x1", "x1", "x1"}, {0, 9, 23}},
                                         Spin{{10, 1, 10}, {"x2", "x1", "x2"}, {10, 10, 10, 10, 1}},
                                         Spin{{16, 16, 16}, {"x3", "x3", "x3"}, std::vector(9, 16)}),
                         testing::PrintToStringParamName());

TEST_P(SlotMachineSpin, TheReelsStopOnThePicturesWonAndExactlyThoseUnitsWalkIn) {
    const Spin& spin = GetParam();
    EXPECT_THAT(sight::texts(machine()), Contains(std::to_string(machine().getSpinPrice())));
    press("onClickStart");
    EXPECT_EQ(gems(), 0);
    // Set after the press, so that nothing the press itself may draw shifts the results.
    rig(spin.reels);
    // Checks both sides of the stop: after 5.8 s the battle is still held, after 6.5 s it goes on.
    pilot.run(kSpinSeconds - 0.3f);
    EXPECT_FALSE(battle().isInGame());
    pilot.run(0.7f);
    EXPECT_TRUE(battle().isInGame());

    const std::vector<HandySelectCell*> cells = middleRow();
    ASSERT_EQ(cells.size(), spin.reels.size());
    for (std::size_t i = 0; i < spin.reels.size(); ++i) {
        SCOPED_TRACE(i);
        HandySelectCell* cell = cells[i];
        const SmallImageInfo* image = ResourceManager::shared()->getImage(prize(spin.reels[i]).image);
        EXPECT_THAT(
            sight::all<Sprite>(*cell),
            Contains(testing::Truly([image](const Sprite* sprite) { return sprite->getShape().rect == image->rect; })));
        // The cell shows the level counted from 1, hence the quotient plus 1.
        EXPECT_TRUE(sight::label(*cell, std::to_string(spin.reels[i] / tables().getMonsterTypeNum() + 1)));
    }
    std::vector<std::string> multipliers = sight::texts(machine());
    // Leaves the multipliers alone, as the machine shows other texts too, such as the price.
    std::erase_if(multipliers, [](const std::string& text) { return !text.starts_with('x'); });
    EXPECT_EQ(multipliers, spin.multipliers);

    pilot.run(kPayOutSeconds);
    EXPECT_FALSE(machine().isVisible());
    std::vector<std::string> won;
    for (const int result : spin.units) won.push_back(prize(result).name);
    // The order of arrival is left open, but the number of each unit must be exact.
    EXPECT_THAT(army(), testing::UnorderedElementsAreArray(won));
}

// The chest opens by itself, while the player may be tapping the lane just where the Spin button comes to stand.
TEST_F(SlotMachine, OnlyATouchBegunOnceTheMachineStandsSpinsIt) {
    // The button's place is taken while the machine stands open; then it is closed, so that each
    // case begins in the running battle.
    const Vec2 spin = centreOf(*findButton("onClickStart", &machine()));
    press("onClickX", &machine());

    // Seconds from the opening: the press (before it, when negative) and the release.
    for (auto [pressed, released] : {std::pair{-0.5f, 1.0f}, {0.0f, 0.02f}, {0.1f, 0.15f}, {0.1f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "pressed " << pressed << " s, released " << released << " s");
        ASSERT_TRUE(battle().isInGame());
        if (pressed < 0) {
            pilot.press(spin);
            pilot.run(-pressed);
            LevelScene::shared()->setGbmShow(true);
        } else {
            LevelScene::shared()->setGbmShow(true);
            pilot.run(pressed);
            pilot.press(spin);
        }
        // Release times count from the opening. A press at 0.1 s released at 0.15 is held for 0.05
        // s more, while one made before the opening is held for the whole release time.
        pilot.run(released - std::max(pressed, 0.0f));
        pilot.release(spin);
        pilot.run(kAppearingSeconds);
        EXPECT_EQ(gems(), machine().getSpinPrice());
        press("onClickX", &machine());
    }

    // The same point works once the machine stands, so the cases above did not fail by missing the
    // button.
    LevelScene::shared()->setGbmShow(true);
    pilot.run(kAppearingSeconds);
    pilot.tap(spin);
    EXPECT_EQ(gems(), 0);
}

// A finger pressed on Spin stays down while the back key closes the machine: its release, whether on the battle or on
// the machine opened again, spends nothing.
TEST_F(SlotMachine, AFingerHeldOnSpinWhileTheMachineClosesSpendsNothing) {
    const Vec2 spin = centreOf(*findButton("onClickStart", &machine()));
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "released on the machine opened again" : "released on the battle");
        if (!machine().isVisible()) {
            LevelScene::shared()->setGbmShow(true);
            pilot.run(kAppearingSeconds);
        }
        pilot.press(spin);
        pilot.run(0.1f);
        pilot.back();
        ASSERT_TRUE(battle().isInGame());
        // The machine opens while the finger is still down, and has its full time to appear before
        // the release.
        if (reopened) LevelScene::shared()->setGbmShow(true);
        pilot.run(kAppearingSeconds);
        pilot.release(spin);
        pilot.run(kSpinSeconds);
        EXPECT_EQ(gems(), machine().getSpinPrice());
    }
}

// Also after a spin won three alike: the machine opens again at rest.
TEST_F(SlotMachine, TheReelsShowNoThreeAlikeBeforeASpin) {
    for (const bool afterAJackpot : {false, true}) {
        SCOPED_TRACE(afterAJackpot ? "after a jackpot" : "first opening");
        if (afterAJackpot) {
            // Uses up the gems for the one spin, which suffices, as opening the machine again
            // costs nothing.
            press("onClickStart");
            rig({16, 16, 16});
            pilot.run(kSpinSeconds + kPayOutSeconds);
            ASSERT_FALSE(machine().isVisible());
            LevelScene::shared()->setGbmShow(true);
            pilot.run(kAppearingSeconds);
        }
        const std::vector<HandySelectCell*> cells = middleRow();
        ASSERT_EQ(cells.size(), 3u);
        const auto picture = [&](int reel) { return cells[reel]->getContent()->getShape().rect; };
        EXPECT_FALSE(picture(0) == picture(1) && picture(1) == picture(2));
    }
}

TEST_F(SlotMachine, TooFewGemsSpinNothingAndClosingResumesTheBattle) {
    setGems(machine().getSpinPrice() - 1);
    press("onClickStart");
    // Long enough for a spin and its prizes. The machine is then still open and holds the battle,
    // until it is closed by hand.
    pilot.run(kSpinSeconds + kPayOutSeconds);
    EXPECT_EQ(gems(), machine().getSpinPrice() - 1);
    EXPECT_FALSE(battle().isInGame());
    press("onClickX", &machine());
    EXPECT_TRUE(battle().isInGame());
    EXPECT_THAT(army(), IsEmpty());
}

// The first back key closes the machine with the reels turning, the second pauses the battle, and
// the third ends the pause. The spin runs out in between and must neither end the pause nor lose
// its prize.
TEST_F(SlotMachine, ASpinThatEndsBehindThePauseScreenLeavesItPausedAndPaysAfterwards) {
    press("onClickStart");
    pilot.back();
    ASSERT_TRUE(battle().isInGame());
    pilot.back();
    pilot.run(kSpinSeconds + kPayOutSeconds);
    EXPECT_FALSE(battle().isInGame());
    EXPECT_EQ(LevelScene::shared()->getSceneState(), SceneState::Frozen);

    pilot.back();
    pilot.run(2);
    // The dice are not set here, and three units is the least that a spin pays.
    EXPECT_GE(army().size(), 3u);
}

// The restart comes 1.5 s into the spin. The new battle is brought to the fight and run for longer
// than a spin with its prizes, so that a late payment would show in the army.
TEST_F(SlotMachine, ARestartCancelsASpin) {
    press("onClickStart");
    pilot.run(1.5f);
    LevelScene::shared()->reStartGame();
    EXPECT_FALSE(machine().isVisible());
    getToTheFight();
    pilot.run(kSpinSeconds + kPayOutSeconds);
    EXPECT_THAT(army(), IsEmpty());
}

}  // namespace
}  // namespace lanehold

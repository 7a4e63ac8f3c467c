/*
 * Checks the bomb sweep that runs in LS_Bomb: the view holds at the lane's start, pans to its far
 * end while bombs appear, and the battle then goes on with a repaired camp. A small layout written
 * by the test ends each bomb through its bombEnd call.
 */
#include <string>

#include "game/combat/LastDayBomb.h"
#include "game/combat/Trap.h"
#include "game/support/BattleTest.h"

namespace lanehold {
namespace {

class BombSweep : public BattleTest {
protected:
    void writeBomb() {
        writeFile("ccb/Bomb.ccbi",
                  R"(return { class = "Bomb", timelines = { loop = { calls = { { 2, "bombEnd" } } } } })");
    }

    void sweepLaneOf(int length) {
        writeTable("level/background2.csv", "layersName,ccbi,width,bRoad",
                   {"field,ccb/plain.ccbi," + std::to_string(length) + ",1"});
        start();
        // Starts the view at the far end, so the sweep has to bring it back to 0 by itself.
        battle().setRadarUpdatePos(1);
        road().getStronghold(TT_Player)->setHealth(1);
        battle().onChangeState(LS_Bomb, 0);
    }

    static const Node& bomb(int index) { return *LastDayBomb::shared()->getChildByTag(index); }
};

TEST_F(BombSweep, HoldsPansAndContinuesTheBattleAfterTheLastBomb) {
    writeBomb();
    sweepLaneOf(1920);
    EXPECT_EQ(bomb(1).getPosition(), (Vec2{1440, 320}));
    run(1.2f);
    EXPECT_EQ(road().getPositionX(), 0);
    EXPECT_TRUE(bomb(0).isShown());

    // At 384 pixels a second the pan passes -240 after 1.875 s.
    run(0.65f);
    EXPECT_NEAR(road().getPositionX(), -230.4f, 1);
    EXPECT_FALSE(bomb(1).isShown());
    run(0.05f);
    EXPECT_TRUE(bomb(1).isShown());
    run(1.9f);
    EXPECT_EQ(road().getPositionX(), -960);
    EXPECT_EQ(battle().getLevelState(), LS_Bomb);

    // Bomb 1 appears at 1.875 s and ends 2 s later, at 3.875 s. The pan has finished by then, yet
    // at 3.8 s the state is still LS_Bomb; at 4 s the battle is running again.
    run(0.2f);
    EXPECT_TRUE(battle().isInGame());
    EXPECT_FALSE(LastDayBomb::shared()->isVisible());
    EXPECT_EQ(road().getStronghold(TT_Player)->getHealth(), 100);
}

TEST_F(BombSweep, EndsOnALaneThatStopsShortOfItsLastBomb) {
    writeBomb();
    // Two pixels more than 1920 call for a third bomb, but the pan ends before reaching it. It
    // must be shown anyway, or the sweep would wait forever for its end.
    sweepLaneOf(1922);
    runUntil(LS_InGame);
    EXPECT_TRUE(bomb(2).isVisible());
}

TEST_F(BombSweep, EndsWithoutItsLayout) {
    // No layout is written here, so no timeline can call bombEnd; the sweep must still finish.
    sweepLaneOf(1920);
    runUntil(LS_InGame);
}

}  // namespace
}  // namespace lanehold

// A finger that moved drags, on every screen: it never taps what lies where it lifts.

#include <gmock/gmock.h>

#include <vector>

#include "PlayTest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/hud/shoudongxuanze.h"
#include "game/lobby/BigMapBar.h"
#include "game/lobby/MapMarker.h"
#include "game/lobby/PushWindowLayer.h"

namespace lanehold {
namespace {

using Drag = PlayTest;

// A stage whose way in opens the choosing window; the test waits up to five seconds for it.
constexpr int kFirstStageWithAChoice = 6;
/// As quick as the player's, from one slot to the next.
constexpr float kFlick = 0.14f;

TEST_F(Drag, FromOneChosenSlotToAnotherItEmptiesNeither) {
    ASSERT_TRUE(goToLobby(pilot, [] { winStages(20); }) && startStage(pilot, kFirstStageWithAChoice));
    shoudongxuanze& window = *shoudongxuanze::share();
    ASSERT_TRUE(pilot.runUntil([&] { return window.isVisible(); }, 5));
    const shoudongxuanze::Side& soldiers = window.getSoldierSide();
    // Picks cells from the top until two slots are filled. Cells already chosen are skipped, and a
    // null cell ends the test instead of letting the index run on.
    for (int index = 0; soldiers.lineup.getChosen().size() < 2; ++index) {
        const TableViewCell* cell = soldiers.table->cellAtIndex(index);
        ASSERT_TRUE(cell);
        if (!soldiers.lineup.isChosen(index)) pilot.tap(cell->convertToWorldSpace({42, 41}));
    }
    // A copy, so that the drags are judged against the choice as it stood before them.
    const std::vector<int> chosen = soldiers.lineup.getChosen();
    const Vec2 first = centreOf(*soldiers.slots[0]);
    const Vec2 second = centreOf(*soldiers.slots[1]);

    // There and back, so each slot is once the start and once the place where the finger lifts.
    pilot.drag(first, second, kFlick);
    pilot.drag(second, first, kFlick);
    pilot.run(0.5f);
    EXPECT_EQ(soldiers.lineup.getChosen(), chosen);

    // The counterpart: the same point does answer a tap, so the drags above did lift over a live
    // slot.
    pilot.tap(second);
    EXPECT_EQ(soldiers.lineup.getChosen().size(), chosen.size() - 1) << "a tap on a slot empties it";
}

TEST_F(Drag, OnTheMapOneThatBeginsOnAFlagMovesTheMapAndOpensNothing) {
    ASSERT_TRUE(goToLobby(pilot, [] { winStages(20); }));
    pilot.run(2);
    const Node& map = *findScreen<BigMapBar>();
    for (const int stage : {16, 17}) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(openBriefing(pilot, stage));
        ASSERT_TRUE(press("onClickX", PushWindowLayer::shared()));
        pilot.run(1);
        const Vec2 flag = tapPointOf(*findMarker(stage));
        const float before = map.getPositionX();
        // Towards the farther side, so that the finger has room: in a window 960 wide, a flag at
        // 700 is dragged to 450.
        const float way = flag.x > winSize().width / 2 ? -250.0f : 250.0f;
        pilot.drag(flag, flag + Vec2{way, 0}, 0.3f);
        pilot.run(1.5f);
        EXPECT_FALSE(PushWindowLayer::shared()->isVisible());
        // The product is positive only if the map went the finger's way. With a way of 250 either
        // side, more than 50 means a shift of over 0.2 points.
        EXPECT_GT((map.getPositionX() - before) * way, 50) << "the map moved " << map.getPositionX() - before;
    }
}

}  // namespace
}  // namespace lanehold

// The first tutorial's pointer at the flag of the first stage, under a player who does something else.

#include "PlayTest.h"
#include "game/hud/NewGuide.h"
#include "game/lobby/MapMarker.h"
#include "game/lobby/PushWindowLayer.h"

namespace lanehold {
namespace {

using LobbyPointer = PlayTest;

TEST_F(LobbyPointer, AMapDraggedInsideTheOpeningKeepsTheFlagThere) {
    ASSERT_TRUE(goToLobby(pilot));
    const NewGuide* guide = NewGuide::share();
    ASSERT_TRUE(pilot.runUntil([guide] { return guide && guide->isVisible(); }, 10));
    // From anywhere inside the opening, beside the flag too.
    const Rect opening = guide->getOpening();
    for (const float across : {0.05f, 0.5f, 0.95f}) {
        for (const float up : {0.05f, 0.5f, 0.95f}) {
            const Vec2 from{opening.minX() + across * opening.width, opening.minY() + up * opening.height};
            pilot.drag(from, from + Vec2{across < 0.5f ? 300.0f : -300.0f, 30}, 0.3f);
            pilot.run(2);
            EXPECT_TRUE(guide->getOpening().contains(tapPointOf(*findMarker(1)))) << across << ", " << up;
        }
    }
    pilot.tap(opening.center());
    pilot.run(1);
    EXPECT_TRUE(PushWindowLayer::shared()->isVisible());
}

}  // namespace
}  // namespace lanehold

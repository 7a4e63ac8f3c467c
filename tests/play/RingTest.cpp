// The build ring on a spot at the window's edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "game/battle/InputCommand.h"
#include "game/config/FoundationConfig.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/HUD.h"
#include "game/monsters/Monster.h"
#include "play/PlayTest.h"

namespace lanehold {
namespace {

class RingAtWidth : public PlayTest, public testing::WithParamInterface<std::pair<int, float>> {
protected:
    RingAtWidth() : PlayTest({.pixels = {GetParam().second, 640}}) {}
};

std::string nameOf(const testing::TestParamInfo<std::pair<int, float>>& info) {
    return "stage" + std::to_string(info.param.first) + "_" + std::to_string(static_cast<int>(info.param.second));
}

INSTANTIATE_TEST_SUITE_P(, RingAtWidth,
                         testing::Values(std::pair{3, 854.0f}, std::pair{3, 960.0f}, std::pair{3, 1138.0f},
                                         std::pair{3, 1280.0f}, std::pair{7, 854.0f}, std::pair{7, 1280.0f},
                                         std::pair{13, 854.0f}, std::pair{13, 1280.0f}, std::pair{18, 854.0f},
                                         std::pair{18, 1280.0f}),
                         nameOf);

// Tapped where it shows at either edge, a spot comes into view with its ring standing on it, every offer whole.
TEST_P(RingAtWidth, StandsOnItsOwnSpotAtEitherEdge) {
    ASSERT_TRUE(launchInto(GetParam().first));
    const float width = winSize().width;
    const float travel = std::max(0.0f, static_cast<float>(lane().getMaxLength()) - width);
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "left");
        const std::vector<FoundationItem> spots = freeSpots();
        ASSERT_FALSE(spots.empty());
        const auto laneX = [](const FoundationItem& spot) { return spot.pos.x; };
        const FoundationItem& spot = right ? std::ranges::max(spots, {}, laneX) : std::ranges::min(spots, {}, laneX);
        // The view puts the spot's middle on the edge, as far as it goes.
        const float laneAt = right ? width - spot.pos.x : -spot.pos.x;
        pilot.tap(HUD::shared()->getRadarPoint(travel > 0 ? std::clamp(-laneAt / travel, 0.0f, 1.0f) : 0));
        pilot.run(1);
        const Vec2 shown = lane().convertToWorldSpace(spot.pos);
        pilot.tap({std::clamp(shown.x, 4.0f, width - 4), shown.y});
        pilot.run(1);

        BuildSelectRing& ring = *BuildSelectRing::shared();
        ASSERT_TRUE(ring.isVisible());
        const Vec2 now = lane().convertToWorldSpace(spot.pos);
        EXPECT_NEAR(ring.convertToWorldSpace({}).x, now.x, 1) << "on its spot";
        EXPECT_EQ(ring.shiftIntoView(), Vec2{}) << "every offer whole";
        pilot.tap(HUD::shared()->getRadarPoint(0.5f));
        pilot.run(0.5f);
    }
}

}  // namespace
}  // namespace lanehold

namespace lanehold {
namespace {

class RingOnSpot : public PlayTest {};

// Units on the road hide the spot behind them: a finger on one of them there is in the fight, while the spot's sign
// above them, and the road with nobody on it, still open the ring.
TEST_F(RingOnSpot, OpensUnlessTheFingerIsOnAUnitOnTheRoadBeforeIt) {
    ASSERT_TRUE(launchInto(kPlainStage));
    const std::vector<FoundationItem> spots = freeSpots();
    ASSERT_FALSE(spots.empty());
    const Vec2 spot = std::ranges::min(spots, {}, [](const FoundationItem& each) { return each.pos.x; }).pos;
    const float travel = static_cast<float>(lane().getMaxLength()) - winSize().width;
    pilot.tap(HUD::shared()->getRadarPoint(std::clamp((spot.x - winSize().width / 2) / travel, 0.0f, 1.0f)));
    pilot.run(1);
    struct Case {
        bool unitThere;
        float above;
        bool opens;
    };
    for (const Case& tap : {Case{true, -40, false}, Case{true, -5, false}, Case{true, 30, true}, Case{false, -40, true},
                            Case{false, 30, true}}) {
        if (tap.unitThere) {
            InputCommand::buildExtraMonster(battle().getCurTime(), 0, 0, 1, &lane());
            Monster* unit = nullptr;
            lane().forEachMonster(TT_Player, [&](Monster* each) { unit = each; });
            unit->placeOnRow(spot.x);
        }
        pilot.tap(lane().convertToWorldSpace(spot + Vec2{0, tap.above}));
        EXPECT_EQ(BuildSelectRing::shared()->isVisible(), tap.opens)
            << (tap.unitThere ? "unit, " : "no unit, ") << tap.above;
        battle().closeAllWin();
        for (const TeamType team : {TT_Player, TT_Enemy})
            lane().forEachMonster(team, [](Monster* unit) { unit->setHealth(0); });
        pilot.run(2);
    }
}

}  // namespace
}  // namespace lanehold

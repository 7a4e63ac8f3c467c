// The build ring on a spot at the window's edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/battle/InputCommand.h"
#include "game/combat/Trap.h"
#include "game/config/ConfigManager.h"
#include "game/config/FoundationConfig.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/HUD.h"
#include "game/monsters/Monster.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerBattleData.h"
#include "game/support/Sight.h"
#include "pilot/Navigation.h"
#include "play/PlayTest.h"

namespace lanehold {
namespace {

enum class Edge { Right, Left, None };

/// The spot, of those free, that lies furthest to that side of the lane; for none, the one nearest the lane's middle.
FoundationItem spotFor(Edge edge) {
    const std::vector<FoundationItem> spots = freeSpots();
    const auto laneX = [](const FoundationItem& spot) { return spot.pos.x; };
    if (edge == Edge::Right) return std::ranges::max(spots, {}, laneX);
    if (edge == Edge::Left) return std::ranges::min(spots, {}, laneX);
    const float middle = static_cast<float>(lane().getMaxLength()) / 2;
    return std::ranges::min(spots, {}, [&](const FoundationItem& spot) { return std::abs(spot.pos.x - middle); });
}

/// Scrolls the lane by the radar so that the spot's middle lies on the window's edge, as far as the lane goes, or in
/// the window's middle, and taps it there. The ring opens as the finger lifts, at the frame's beginning.
void tapSpotAt(Pilot& pilot, Vec2 spot, Edge edge) {
    const float width = winSize().width;
    const float travel = std::max(0.0f, static_cast<float>(lane().getMaxLength()) - width);
    const float laneAt = edge == Edge::Right ? width - spot.x : edge == Edge::Left ? -spot.x : width / 2 - spot.x;
    pilot.tap(HUD::shared()->getRadarPoint(travel > 0 ? std::clamp(-laneAt / travel, 0.0f, 1.0f) : 0));
    pilot.run(1);
    const Vec2 shown = lane().convertToWorldSpace(spot);
    const Vec2 place{std::clamp(shown.x, 4.0f, width - 4), shown.y};
    pilot.press(place);
    pilot.step();
    pilot.release(place);
}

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
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "left");
        const std::vector<FoundationItem> spots = freeSpots();
        ASSERT_FALSE(spots.empty());
        const auto laneX = [](const FoundationItem& spot) { return spot.pos.x; };
        const FoundationItem& spot = right ? std::ranges::max(spots, {}, laneX) : std::ranges::min(spots, {}, laneX);
        tapSpotAt(pilot, spot.pos, right ? Edge::Right : Edge::Left);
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

namespace lanehold {
namespace {

constexpr std::array kOffers{"onUpTrapUp", "onLeftTrapUp", "onRightTrapUp"};

class RingComingUp : public PlayTest {
protected:
    RingComingUp() : PlayTest({.pixels = {854, 640}}) {}

    static BuildSelectRing& ring() { return *BuildSelectRing::shared(); }
    static Node& offer(int place) { return *findButton(kOffers.at(place), &ring()); }
    /// Where the offer's tile shows now.
    static Vec2 tileOf(int place) { return sight::middle(*sight::pictures(offer(place), "InGame.pkg/slotTile").at(0)); }
    static std::size_t checkMarks(Node& root) { return sight::pictures(root, "InGame.pkg/ringCheck").size(); }
    /// The enemy would win the long battle; nothing needs a unit here.
    static void keepTheLaneClear() {
        for (const TeamType team : {TT_Player, TT_Enemy})
            lane().forEachMonster(team, [](Monster* unit) { unit->setHealth(0); });
    }
};

// As the ring comes up it grows in, and at the window's edge the lane glides until the spot is in the ring's middle.
// A tap in that time, where an offer first showed or where it stands whole, chooses that offer and no other; once the
// ring stands, a second tap where the offer first showed builds exactly that offer.
TEST_F(RingComingUp, ATapWhileItComesUpTakesTheOfferWhereItShowed) {
    ASSERT_TRUE(launchInto(7));
    BattleLevelDataManager::shared()->addBattleResource(5000);
    for (const auto& [edge, built] : {std::pair{Edge::Right, 0}, {Edge::Left, 1}, {Edge::None, 2}}) {
        SCOPED_TRACE(edge == Edge::Right ? "right" : edge == Edge::Left ? "left" : "middle");
        const FoundationItem spot = spotFor(edge);
        std::array<Vec2, kOffers.size()> first;
        std::array<Vec2, kOffers.size()> whole;
        tapSpotAt(pilot, spot.pos, edge);
        pilot.step();
        for (int place = 0; place < std::ssize(kOffers); ++place) first[place] = tileOf(place);
        pilot.run(1);
        for (int place = 0; place < std::ssize(kOffers); ++place) whole[place] = sight::middle(offer(place));

        for (const int frames : {0, 1, 9}) {
            for (const bool atWhole : {false, true}) {
                for (int place = 0; place < std::ssize(kOffers); ++place) {
                    SCOPED_TRACE(testing::Message()
                                 << kOffers[place] << " " << frames << " frames after it opened, where"
                                 << (atWhole ? " it stands whole" : " it first showed"));
                    keepTheLaneClear();
                    tapSpotAt(pilot, spot.pos, edge);
                    // A second finger may come down in the very frame in which the first lifts and opens the ring.
                    for (int frame = 0; frame < frames; ++frame) pilot.step();
                    const Vec2 target = atWhole ? whole[place] : first[place];
                    pilot.press(target, 1);
                    pilot.step();
                    ASSERT_TRUE(ring().isVisible());
                    pilot.release(target, 1);
                    pilot.step();
                    EXPECT_TRUE(ring().isVisible());
                    EXPECT_EQ(checkMarks(offer(place)), 1u);
                    EXPECT_EQ(checkMarks(ring()), 1u);
                }
            }
        }

        keepTheLaneClear();
        tapSpotAt(pilot, spot.pos, edge);
        pilot.step();
        pilot.tap(first[built]);
        pilot.run(1);
        EXPECT_FALSE(lane().isFoundationBuildTrap(spot.id));
        const float sap = BattleLevelDataManager::shared()->getPlayerBattleData()->getBattleRes();
        pilot.tap(first[built]);
        pilot.run(1);
        ASSERT_TRUE(lane().isFoundationBuildTrap(spot.id));
        Trap* newest = nullptr;
        lane().forEachTrap([&](Trap* trap) {
            if (!newest || trap->getID() > newest->getID()) newest = trap;
        });
        EXPECT_EQ(newest->getUpgradeID(), ConfigManager::shared()->getTrapUpgradeID(built + 1));
        EXPECT_LT(BattleLevelDataManager::shared()->getPlayerBattleData()->getBattleRes(), sap);
    }
}

}  // namespace
}  // namespace lanehold

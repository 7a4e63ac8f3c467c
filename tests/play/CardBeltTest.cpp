/*
 * Plays a stage whose units come as cards on a belt, and checks how the cards queue, are deployed,
 * are drawn and are cleared away. The fixture wins its way to the stage and waits for a full belt,
 * so each test starts with six cards, though they may still be moving. Positions are compared in
 * world points, measured from the right edge of the window, which lets the same sums hold at
 * several widths.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/config/MonsterConfig.h"
#include "game/hud/HudGeometry.h"
#include "game/hud/MonsterBar.h"
#include "game/hud/SoldierCard.h"
#include "game/hud/TransmitBelt.h"
#include "game/monsters/Monster.h"
#include "game/support/Sight.h"
#include "pilot/Navigation.h"
#include "pilot/Pilot.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

class CardBelt : public testing::Test {
protected:
    static constexpr int kCardStage = 8;

    explicit CardBelt(float width = 960) : pilot({.pixels = {width, 640}}) {}

    void SetUp() override {
        ASSERT_TRUE(goToLobby(pilot, [] { winStages(kCardStage); }) && startStage(pilot, kCardStage));
        ASSERT_TRUE(pilot.runUntil([] { return belt().getCardNum() == TransmitBelt::kCapacity; }, 40));
    }

    static TransmitBelt& belt() { return *LevelScene::shared()->getTb(); }
    static SoldierCard* card(std::size_t place) { return belt().getCards().at(place); }
    /// Where the belt's first card rests, in world points: the belt is laid out from its stump at the right edge.
    static float firstPlaceX() { return winSize().width - 690; }

    static std::vector<std::string> deployed() {
        std::vector<std::string> names;
        RoadLevelLayer::shared()->getRoad()->forEachMonster(
            TT_Player, [&](Monster* unit) { names.push_back(unit->getConfig()->name); });
        return names;
    }

    // Declared before the pilot, so the capture is in place before the pilot is built and outlasts
    // it.
    LogCapture log;
    Pilot pilot;
};

TEST_F(CardBelt, SixCardsQueueAndTheOneUnderTheLiftedFingerIsDeployed) {
    EXPECT_FALSE(MonsterBar::shared()->isVisible());
    // Gives the cards time to come to rest; the belt must still hold six and not go past its
    // capacity.
    pilot.run(8);
    ASSERT_EQ(belt().getCardNum(), 6);
    for (std::size_t place = 0; place < 6; ++place) {
        EXPECT_TRUE(isNear(worldPositionOf(card(place)), {firstPlaceX() + 100 * static_cast<float>(place), 90}, 1))
            << place;
    }

    const float first = firstPlaceX();
    // Lifting the finger above the belt deploys nothing, so the count stays at six.
    pilot.drag({first, 90}, {first, 300}, 0.2f);
    EXPECT_EQ(belt().getCardNum(), 6);
    // The name is read before the drag, because the deployed card leaves the belt and the third
    // card then takes place 1.
    const std::string secondName = card(1)->getEnemy()->name;
    const SoldierCard* third = card(2);
    pilot.drag({first, 90}, {first + 100, 90}, 0.2f);
    EXPECT_THAT(deployed(), testing::ElementsAre(secondName));
    ASSERT_EQ(card(1), third);

    // The list closes up at once but the card slides after it: from an offset of 200 to 150, then
    // 100. The last round checks that it stops there.
    for (const float x : {150.0f, 100.0f, 100.0f}) {
        pilot.run(1);
        EXPECT_NEAR(worldPositionOf(third).x, firstPlaceX() + x, 3);
    }
}

// A card's level stands on a badge: under the figure, over the card, never in front of the unit's picture.
TEST_F(CardBelt, EachCardsLevelStandsOnABadge) {
    for (std::size_t place = 0; place < TransmitBelt::kCapacity; ++place) {
        SCOPED_TRACE(place);
        const std::vector<Node*> badges = sight::pictures(*card(place), "InGame.pkg/slotLevel");
        ASSERT_EQ(badges.size(), 1u);
        const Node* figure = card(place)->getChildByTag(2);
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(boxOf(*badges[0]).contains(sight::middle(*figure))) << boxOf(*badges[0]);

        const auto& pieces = card(place)->getChildren();
        // Children draw by z and, where z is equal, in the order added, so comparing these pairs
        // compares who is drawn first.
        const auto drawnAt = [&](const Node* piece) {
            return std::pair{piece->getZOrder(), std::ranges::find(pieces, piece) - pieces.begin()};
        };
        EXPECT_LT(drawnAt(card(place)->getChildByTag(1)), drawnAt(badges[0]));
        EXPECT_LT(drawnAt(badges[0]), drawnAt(figure));
        // Here z alone must decide; a tie settled by the order of adding would not pass.
        EXPECT_LT(badges[0]->getZOrder(), card(place)->getChildByTag(3)->getZOrder());
    }
}

TEST_F(CardBelt, NoCardOutlivesItsBattle) {
    // The cards are children of the belt beside its own pieces. A card left behind by the restart
    // would make the later count larger than this one.
    const std::size_t pieces = belt().getChildren().size() - TransmitBelt::kCapacity;
    LevelScene::shared()->reStartGame();
    EXPECT_TRUE(belt().isVisible());
    EXPECT_EQ(belt().getCardNum(), 0);
    EXPECT_EQ(belt().getChildren().size(), pieces);
}

class CardBeltAtWidth : public CardBelt, public testing::WithParamInterface<int> {
protected:
    CardBeltAtWidth() : CardBelt(static_cast<float>(GetParam())) {}
};

INSTANTIATE_TEST_SUITE_P(, CardBeltAtWidth, testing::Values(854, 960, 1138, 1280), testing::PrintToStringParamName());

// The cards come out of the stump one place apart, at every width, and queue wholly on the screen.
TEST_P(CardBeltAtWidth, TheStumpEndsAtTheRightEdgeAndDealsCardsOnePlaceApart) {
    const std::vector<Node*> stumps = sight::pictures(belt(), "InGame.pkg/beltStump");
    ASSERT_EQ(stumps.size(), 1u);
    const Rect stump = boxOf(*stumps[0]);
    EXPECT_NEAR(stump.maxX(), winSize().width, 1) << stump;
    EXPECT_GE(stump.minX(), 0) << stump;

    // The last two cards dealt again in the same frame, where the wave deals them.
    const Vec2 dealt = card(0)->getParent()->convertToNodeSpace({winSize().width - 90, 90});
    // Both cards start from one point, so card 5 has to wait until card 4 has moved a place ahead.
    for (std::size_t place : {4u, 5u}) card(place)->setPosition(dealt);
    const Rect fresh = boxOf(*card(5));
    EXPECT_TRUE(fresh.minX() >= stump.minX() && fresh.maxX() <= stump.maxX()) << "inside the stump: " << fresh;

    for (int frame = 0; frame < 8 * 60; ++frame) {
        // The belt is ticked by hand, so the gap can be checked after every single frame.
        belt().tickCard(1.0f / 60);
        // An untouched position still equals the dealt one exactly, so this comparison needs no
        // tolerance. Once the card moves, it must keep 99 of the 100 points of a place, which
        // leaves one for rounding.
        const bool waiting = card(5)->getPositionX() == dealt.x;
        ASSERT_TRUE(waiting || card(5)->getPositionX() - card(4)->getPositionX() >= 99) << "frame " << frame;
    }
    const Rect screen = Rect::at({}, winSize());
    for (std::size_t place = 0; place < 6; ++place) {
        SCOPED_TRACE(place);
        const Rect box = boxOf(*card(place));
        EXPECT_NEAR(worldPositionOf(card(place)).x, firstPlaceX() + 100 * static_cast<float>(place), 1);
        // Two opposite corners inside the screen are enough to show that the whole box is.
        EXPECT_TRUE(screen.contains(box.origin()) && screen.contains({box.maxX(), box.maxY()})) << box;
    }
}

}  // namespace
}  // namespace lanehold

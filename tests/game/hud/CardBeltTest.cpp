#include <gtest/gtest.h>

#include <array>

#include "game/hud/SoldierCard.h"
#include "game/hud/TransmitBelt.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

class CardBeltSlide : public EngineTest {
protected:
    /// A belt whose cards stand at `xs`, oldest first.
    template <std::size_t N>
    std::array<SoldierCard*, N> lay(const std::array<float, N>& xs) {
        std::array<SoldierCard*, N> cards{};
        for (std::size_t i = 0; i < N; ++i) {
            cards[i] = SoldierCard::create();
            cards[i]->setPosition(xs[i], 74);
            belt->addCard(cards[i]);
        }
        return cards;
    }

    TransmitBelt* belt = add(TransmitBelt::create());
};

// A card that follows close behind the one ahead still passes its own place and stops there, never stuck short of it.
TEST_F(CardBeltSlide, ACardCloseBehindTheOneAheadStillReachesItsPlace) {
    for (auto [aheadX, behindX] : {std::pair{299.9f, 400.5f}, {299.1f, 400.2f}, {250.0f, 700.0f}}) {
        SCOPED_TRACE(behindX);
        const auto cards = lay<3>({199.5f, aheadX, behindX});
        for (int frame = 0; frame < 20 * 60; ++frame) belt->tickCard(1.0f / 60);
        EXPECT_LT(cards[1]->getPositionX(), 300);
        EXPECT_LT(cards[2]->getPositionX(), 400);
        EXPECT_GE(cards[2]->getPositionX(), cards[1]->getPositionX() + 99);
        belt->setShow(false);
    }
}

// Two cards dealt in the same frame: the later waits at the stump, never moving right, then follows a place behind.
TEST_F(CardBeltSlide, CardsDealtTogetherKeepAPlaceApartAndNeverMoveRight) {
    const auto cards = lay<2>({800.0f, 800.0f});
    float last = 800;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        belt->tickCard(1.0f / 60);
        ASSERT_LE(cards[1]->getPositionX(), last) << frame;
        last = cards[1]->getPositionX();
        ASSERT_TRUE(last == 800 || last - cards[0]->getPositionX() >= 99.9f) << frame;
    }
    EXPECT_NEAR(cards[0]->getPositionX(), 200, 1);
    EXPECT_NEAR(cards[1]->getPositionX(), 300, 1);
}

}  // namespace
}  // namespace lanehold

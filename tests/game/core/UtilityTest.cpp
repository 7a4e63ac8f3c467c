/*
 * Pins down the edge cases of the small helpers for strings, geometry, node lookup, guarded
 * numbers and random values. The tests are independent of one another, and only the node lookup
 * needs the engine fixture.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

#include "game/core/FakeRandom.h"
#include "game/core/NodeUtility.h"
#include "game/core/SafeNum.h"
#include "game/core/Utility.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

TEST(Utility, SplitKeepsEmptyPieces) {
    // Each character of the second argument separates on its own, so there is an empty piece
    // between "," and ";" and another after the last comma.
    EXPECT_THAT(split("a,;b,", ",;"), testing::ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ","), testing::ElementsAre(""));
}

TEST(Utility, TheUpperLimitWinsWhenLimitsCross) {
    EXPECT_EQ(clampMinMax(Vec2{5, -1}, {0, 0}, {3, 3}), (Vec2{3, 0}));
    // The value is first raised to 4 and then lowered to 3.
    EXPECT_EQ(clampMinMax(1, 4, 3), 3);
}

TEST(Utility, ACircleTouchesARectangleInWholePoints) {
    // The centre loses its fraction before the comparison: 110.9 counts as 110 and just touches
    // the edge at distance 10, and (-6.9, -8.9) counts as (-6, -8), also exactly 10 from the
    // corner.
    const std::pair<Vec2, bool> cases[] = {
        {{140, 10}, false},   {{55, 25}, true},   {{106, 26}, true},      {{108, 28}, false},
        {{110.9f, 10}, true}, {{111, 10}, false}, {{-6.9f, -8.9f}, true},
    };
    for (const auto& [centre, touches] : cases)
        EXPECT_EQ(isOverlapForRectAndCircle({0, 0, 100, 20}, centre, 10), touches) << centre;
}

TEST(Utility, APolygonMayWindEitherWayButOnlyAClockwiseOneHoldsItsEdge) {
    constexpr float kCounterClockwise[] = {0, 0, 1, 0, 1, 1, 0, 1};
    constexpr float kClockwise[] = {0, 1, 1, 1, 1, 0, 0, 0};
    for (const float* square : {kCounterClockwise, kClockwise}) {
        EXPECT_TRUE(isPointInPolygon({0.5f, 0.5f}, square, 4));
        EXPECT_FALSE(isPointInPolygon({2, 0.5f}, square, 4));
        // The point lies on the bottom edge. The comparison is between array addresses and asks
        // which of the two squares this pass is using.
        EXPECT_EQ(isPointInPolygon({0.5f, 0}, square, 4), square == kClockwise);
    }
}

using NodeUtility = EngineTest;

TEST_F(NodeUtility, FollowsAPathOfTags) {
    Node* child = Node::create();
    Node* grandchild = Node::create();
    scene().addChild(child, 0, 3);
    child->addChild(grandchild, 0, 12);
    // The path is a chain of tags from the given root downwards. A tag that is not found on the
    // way yields null.
    EXPECT_EQ(findChildren(&scene(), "3/12"), grandchild);
    EXPECT_FALSE(findChildren(&scene(), "4/12"));
}

TEST(SafeNum, NeverHoldsItsPlainValue) {
    SafeNum number;
    for (const int expected : {0, -5, -10}) {
        EXPECT_EQ(number.getValue(), expected);
        // Compares the object's first bytes with the plain number. Zero is included, so even a
        // fresh object must not be all zero there.
        EXPECT_NE(std::memcmp(&number, &expected, sizeof expected), 0);
        number.add(-5);
    }
}

TEST(FakeRandom, DrawsOnceForARangeAndNotAtAllWithoutOne) {
    // After this seed `lrand48` gives 89400484, 976015093, 1792756325.
    srand48(1);
    EXPECT_EQ(FakeRandom::randInt(3, 3), 3);
    EXPECT_EQ(FakeRandom::randInt(5, 2), 5);
    // The range includes both ends and so has 100 values: 89400484 leaves 84, and -10 + 84 = 74.
    // The two calls before it return their first argument without a draw, or this result would
    // come from a later number.
    EXPECT_EQ(FakeRandom::randInt(-10, 89), 74);
    EXPECT_EQ(FakeRandom::randFloat(2, 2), 2);
    EXPECT_FLOAT_EQ(FakeRandom::randFloat(1, 3), 2.265f);
}

}  // namespace
}  // namespace lanehold

/*
 * Checks the pieces that make dragging feel smooth, by numbers worked out by hand: a fixed-step
 * ticker, a speed damper, a spring, the range limiter for a dragged view and a spline. The limiter
 * tests act out a drag with fling() and then sample three seconds of motion with glide(). Most
 * expectations hang on the frame length, so changing a constant or the order of an update step
 * shows up here.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/core/BSpline.h"
#include "game/core/DragRangeLimiter.h"
#include "game/core/FixFps.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

constexpr float kFrame = 1.0f / 60;

// The first tick just sets the starting time. Steps are 0.01 s long, so 5.035 gives three and
// keeps the rest. At 6 some 97 are due, but ten are taken, up to 5.13, and a second tick at the
// same time takes the next ten. After init() the next tick is a first one again.
TEST(FixFps, TakesAtMostTenStepsATickAndCatchesUpLater) {
    FixFps ticker;
    const auto stepsAt = [&ticker](float now) {
        std::vector<float> times;
        ticker.tick(now, [&times](float time, float) { times.push_back(time); });
        return times;
    };
    EXPECT_TRUE(stepsAt(5).empty());
    EXPECT_THAT(stepsAt(5.035f), testing::Pointwise(testing::FloatNear(1e-4f), {5.01f, 5.02f, 5.03f}));
    EXPECT_NEAR(stepsAt(6).back(), 5.13f, 1e-4f);
    EXPECT_NEAR(stepsAt(6).back(), 5.23f, 1e-4f);
    ticker.init();
    EXPECT_TRUE(stepsAt(9).empty());
}

TEST(Damper, SlowsToExactlyZeroFromEitherSide) {
    // One frame takes 100 to 100 * 0.95 - 300 / 60 = 90. From 4 the same sum would be below zero,
    // and the speed must stop at 0 instead of changing sign.
    for (auto [speed, after] : {std::pair{100.0f, 90.0f}, {-100.0f, -90.0f}, {4.0f, 0.0f}, {-4.0f, 0.0f}}) {
        Damper damper;
        damper.init(speed, 0, 0.95f, 300);
        damper.update(0, kFrame);
        EXPECT_NEAR(damper.getCurSpeed(), after, after == 0 ? 0 : 1e-3f) << speed;
    }
}

TEST(SpringShake, CapsItsStep) {
    SpringShake spring;
    spring.init(100, 0.84f, 0.01f, 1);
    spring.start(10, 30);
    // The 0.1 s count as 1/30 s, so the value moves by 30 / 30 to 11. The full time would have
    // moved it by 3.
    spring.update(0.1f);
    EXPECT_FLOAT_EQ(spring.getCurrentValue(), 11);
    // The velocity became 30 * 0.84^2 - 11 * 100 / 30.
    spring.update(0.1f);
    EXPECT_NEAR(spring.getCurrentValue(), 10.483f, 1e-3f);
}

class DragRangeLimiterTest : public testing::Test {
protected:
    /// A drag from `start` that covers `offset` in 0.1 s and rests before it lifts.
    void fling(float start, float offset, float rest) {
        // One limiter serves several flings in a test, so speed and spring of the last one must go
        // first.
        view.reset();
        view.initRange(-1000, 0);
        view.setCurValue(start);
        view.startDrag(1);
        view.dragMove(1.1f, offset);
        view.stopDrag(1.1f + rest);
    }

    /// The positions shown over the next three seconds.
    std::vector<float> glide() {
        std::vector<float> shown(180);
        for (float& position : shown) {
            view.update(0, kFrame);
            position = view.getCurValue();
        }
        return shown;
    }

    DragRangeLimiter view;
};

TEST_F(DragRangeLimiterTest, GlidesOnlyAfterAFastAndUnbrokenDrag) {
    fling(-500, 10, 0.05f);
    // The drag made 10 in 0.1 s, a speed of 100, which the first frame damps to 90 before moving.
    // Resting 0.15 s instead of 0.05 s loses the glide.
    EXPECT_NEAR(glide().front(), -490 + 90 * kFrame, 1e-3f);
    fling(-500, 10, 0.15f);
    EXPECT_EQ(glide().back(), -490);
    fling(-500, 5.9f, 0);
    EXPECT_FLOAT_EQ(glide().back(), -494.1f) << "too short a move to be sampled";
}

TEST_F(DragRangeLimiterTest, ShowsATenthOfTheExcessAndSpringsBackToTheEnd) {
    // Of the 50 beyond the end a tenth is shown, which is 5.
    fling(0, 50, 0);
    EXPECT_FLOAT_EQ(view.getCurValue(), 5);
    const std::vector<float> back = glide();
    EXPECT_GT(back.front(), 5) << "the spring takes over the finger's speed";
    EXPECT_EQ(*std::min_element(back.begin(), back.end()), 0);
    EXPECT_EQ(back.back(), 0);

    fling(-850, -100, 0);
    const std::vector<float> bounce = glide();
    // This glide starts inside the range at -950 and runs past the end before the spring brings it
    // back.
    EXPECT_LT(*std::min_element(bounce.begin(), bounce.end()), -1001);
    EXPECT_EQ(bounce.back(), -1000);

    fling(0, 0.05f, 0);
    // An excess this small does not start the spring, so the view stays where it was left.
    EXPECT_FLOAT_EQ(glide().back(), 0.005f);
}

TEST_F(DragRangeLimiterTest, ANewDragCatchesTheSpringWhereItIs) {
    fling(0, 50, 0.5f);
    view.startDrag(2);
    view.dragMove(2.1f, -20);
    // The shown 5 stands for an excess of 50. Moving by -20 leaves 30, shown as 3; taking 5 as the
    // raw position would give -15.
    EXPECT_FLOAT_EQ(view.getCurValue(), 3);
}

TEST(BSpline, RunsFromTheFirstControlPointToTheLast) {
    BSpline spline;
    EXPECT_EQ(spline.getResult(0.5f), Vec2{});
    const Vec2 points[] = {{0, 6}, {60, 6}};
    spline.build(points, 4);
    // The values fit a cubic in which each end point counts three times: at one third x is (0 + 4
    // * 0 + 60) / 6 = 10. Values of t outside 0 to 1 are held to the ends.
    for (auto [t, x] : {std::pair{-1.0f, 0.0f}, {1 / 3.0f, 10.0f}, {0.5f, 30.0f}, {2 / 3.0f, 50.0f}, {2.0f, 60.0f}})
        EXPECT_TRUE(isNear(spline.getResult(t), {x, 6})) << t;
}

}  // namespace
}  // namespace lanehold

// The hostile player: a short seeded share of its input, and proof that it notices a game that has locked up.

#include <gmock/gmock.h>

#include "PlayTest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "pilot/Monkey.h"

namespace lanehold {
namespace {

/// An invisible screen left behind over everything, which takes every touch and does nothing with it.
class TouchTrap : public Layer {
public:
    static TouchTrap* create() { return makeAutoreleased<TouchTrap>(); }
    TouchTrap() {
        setTouchPriority(kScreenTouchPriority - 1);
        setTouchEnabled(true);
    }
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
};

constexpr unsigned kSeed = 11;
constexpr long kShareFrames = 20000;

using MonkeyTest = PlayTest;

TEST_F(MonkeyTest, ASeededShareOfHostileInputLeavesTheGameSound) {
    const MonkeyReport report = Monkey(pilot, {.seed = kSeed, .frames = kShareFrames}).play();
    EXPECT_EQ(report.failure, "");
    EXPECT_GE(report.frames, kShareFrames);
    EXPECT_EQ(report.stuck, 0);
    EXPECT_EQ(report.assertions, 0);
}

TEST_F(MonkeyTest, ALobbyThatTakesNoTouchIsStuckAndNamesTheSeedAndFrame) {
    constexpr int kPlantedBurst = 2;
    long plantedAt = 0;
    const auto plant = [&](int burst) {
        if (burst != kPlantedBurst || !LevelScene::shared()) return;
        LevelScene::shared()->addChild(TouchTrap::create(), 1000);
        plantedAt = static_cast<long>(Director::shared().frameCount());
    };
    const MonkeyReport report =
        Monkey(pilot, {.seed = kSeed, .frames = 1'000'000, .patienceSeconds = 60, .beforeBurst = plant}).play();

    ASSERT_GT(plantedAt, 0);
    EXPECT_EQ(report.stuck, 1);
    EXPECT_THAT(report.failure, testing::StartsWith(formatText("seed=%u frame=%ld: ", kSeed, report.failedAt)));
    EXPECT_GT(report.failedAt, plantedAt);
    // It gives up once its patience is spent, long before its frames are.
    EXPECT_LT(report.frames, plantedAt + 6000 + 60 * 60);
}

}  // namespace
}  // namespace lanehold

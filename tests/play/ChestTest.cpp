// The Lucky Chest over a running battle, at every shape of window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/core/Utility.h"
#include "game/hud/MonsterBar.h"
#include "game/support/Sight.h"
#include "game/upgrades/GamblingMachine.h"
#include "pilot/LayoutCheck.h"
#include "play/PlayTest.h"

namespace lanehold {
namespace {

/// Pictures of the chest go to the folder that LANEHOLD_PICTURES names, when it names one.
PilotSettings sized(Size pixels) {
    PilotSettings settings{.pixels = pixels};
    if (std::getenv("LANEHOLD_PICTURES")) settings.drawing = HeadlessPlatform::Drawing::Offscreen;
    return settings;
}

class ChestAtSize : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    ChestAtSize() : PlayTest(sized(GetParam())) {}
};

std::string nameOf(const testing::TestParamInfo<Size>& size) {
    return std::to_string(static_cast<int>(size.param.width)) + "x" +
           std::to_string(static_cast<int>(size.param.height));
}

// 4:3, 3:2, 16:10, 16:9, 2:1, and two screens wider than that, which show 2:1.
INSTANTIATE_TEST_SUITE_P(, ChestAtSize,
                         testing::Values(Size{1024, 768}, Size{1152, 768}, Size{1280, 800}, Size{1280, 720},
                                         Size{1600, 800}, Size{2560, 1080}, Size{3440, 1440}),
                         nameOf);

// A tap meant for the battle as the chest pops up lands on none of its buttons, and the check sees one that does.
TEST_P(ChestAtSize, SpinLiesClearOfEveryButtonOfTheBattle) {
    ASSERT_TRUE(launchInto(kPlainStage));
    scene().setGbmShow(true);
    pilot.run(1);
    if (const char* folder = std::getenv("LANEHOLD_PICTURES")) {
        EXPECT_TRUE(
            pilot.savePicture(formatText("%s/chest-%.0fx%.0f.png", folder, GetParam().width, GetParam().height)));
    }
    Node& window = *Director::shared().getRunningScene();
    EXPECT_EQ(findButtonsNearSpin(window), std::vector<std::string>{});

    Button* spin = nullptr;
    for (Button* button : sight::all<Button>(window)) {
        if (button->getHandlerName() == "onClickStart") spin = button;
    }
    ASSERT_NE(spin, nullptr);
    spin->setPosition(spin->getParent()->convertToNodeSpace(MonsterBar::shared()->getSlotPos(2)));
    EXPECT_FALSE(findButtonsNearSpin(window).empty());
}

}  // namespace
}  // namespace lanehold

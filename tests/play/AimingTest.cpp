// The buildings that are aimed through their icon, as a player sees and works them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "game/battle/LevelState.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapFSM.h"
#include "game/config/TrapConfig.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/results/PauseLayer.h"
#include "play/PlayTest.h"

namespace lanehold {
namespace {

using Look = InGameTowerIcon::Look;

const char* nameOf(Look look) {
    switch (look) {
        case Look::Charging: return "charging";
        case Look::Ready: return "ready";
        case Look::Chosen: return "chosen";
        case Look::AtWork: return "at work";
    }
    return "?";
}

/// Pictures of the icons go to the folder that LANEHOLD_PICTURES names, when it names one.
PilotSettings drawnWhenAsked() {
    PilotSettings settings;
    if (std::getenv("LANEHOLD_PICTURES")) settings.drawing = HeadlessPlatform::Drawing::Offscreen;
    return settings;
}

class Aiming : public PlayTest {
protected:
    Aiming() : PlayTest(drawnWhenAsked()) {}

    void SetUp() override { ASSERT_TRUE(launchInto(kPlainStage)); }

    /// The player's building whose rows are named from this.
    static Trap* building(std::string_view kind) {
        Trap* found = nullptr;
        lane().forEachTrap([&](Trap* trap) {
            if (trap->getTeamID() == TT_Player && trap->getConfig()->name.starts_with(kind)) found = trap;
        });
        return found;
    }
    static InGameTowerIcon& iconOf(const Trap& trap) { return *battle().findTowerIcon(trap.getID()); }
    static Vec2 middleOf(const Node& node) {
        return node.convertToWorldSpace(Rect::at({}, node.getContentSize()).center());
    }
    static TrapState stateOf(const Trap& trap) { return trap.getCurrentState()->getState(); }
    /// A point of the lane in front of the building, on the walk band.
    static Vec2 laneBefore(const Trap& trap) { return lane().convertToWorldSpace(trap.getPosition() + Vec2{180, 20}); }

    void picture(const std::string& name) {
        if (const char* folder = std::getenv("LANEHOLD_PICTURES")) {
            EXPECT_TRUE(pilot.savePicture(std::string(folder) + "/" + name + ".png"));
        }
    }
};

// Each state of a building aimed through its icon can be told from the icon alone: the charge sweeping in, the glow
// once it is full, the arrows while it waits for the lane, the colour of fire while the Ember Bloom's wall burns. The
// Stake Yard puts its barricades down at once where the finger lifts.
TEST_F(Aiming, TheIconShowsChargeReadinessChoiceAndWork) {
    for (const auto& [kind, burns] : {std::pair{"flame", true}, {"stakes", false}}) {
        SCOPED_TRACE(kind);
        Trap* trap = building(kind);
        ASSERT_NE(trap, nullptr);
        InGameTowerIcon& icon = iconOf(*trap);
        const std::string name(kind);

        trap->setEnergy(0.5f);
        pilot.run(0.3f);
        EXPECT_STREQ(nameOf(icon.getLook()), "charging");
        picture(name + "-charging");

        trap->setEnergy(1);
        pilot.run(0.3f);
        EXPECT_STREQ(nameOf(icon.getLook()), "ready");
        picture(name + "-ready");

        pilot.tap(middleOf(icon));
        pilot.run(0.3f);
        EXPECT_EQ(stateOf(*trap), TS_ManualWait);
        EXPECT_STREQ(nameOf(icon.getLook()), "chosen");
        picture(name + "-chosen");

        pilot.press(laneBefore(*trap));
        pilot.run(0.5f);
        pilot.release(laneBefore(*trap));
        if (burns) {
            pilot.run(1.5f);
            EXPECT_EQ(stateOf(*trap), TS_ManualTempTrap);
            EXPECT_STREQ(nameOf(icon.getLook()), "at work");
            picture(name + "-burning");
        }
        ASSERT_TRUE(pilot.runUntil([&] { return stateOf(*trap) == TS_Waiting; }, 40));
        pilot.run(0.1f);
        EXPECT_STREQ(nameOf(icon.getLook()), "charging") << "spent";
    }
}

// The back key pauses the battle whatever the player has chosen, and the choice is there to see when it resumes.
TEST_F(Aiming, TheBackKeyPausesWhileABuildingIsChosen) {
    Trap* flame = building("flame");
    ASSERT_NE(flame, nullptr);
    flame->setEnergy(1);
    pilot.run(0.2f);
    pilot.tap(middleOf(iconOf(*flame)));
    pilot.run(0.3f);
    ASSERT_EQ(iconOf(*flame).getLook(), Look::Chosen);

    pilot.back();
    pilot.run(0.5f);
    EXPECT_EQ(battle().getLevelState(), LS_Pause);
    EXPECT_TRUE(findScreen<PauseLayer>()->isVisible());
}

}  // namespace
}  // namespace lanehold

// The pilot's hand on the buildings, where what it taps must be what a person would reach.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/InputCommand.h"
#include "game/combat/Trap.h"
#include "game/config/ConfigManager.h"
#include "game/config/FoundationConfig.h"
#include "game/config/TrapConfig.h"
#include "game/hud/InGameTowerIcon.h"
#include "pilot/Commander.h"
#include "pilot/Tactics.h"
#include "play/PlayTest.h"

namespace lanehold {
namespace {

class Hand : public PlayTest {
protected:
    static Trap* buildOn(const FoundationItem& spot, const std::string& row) {
        Trap* building =
            InputCommand::buildTrap(ConfigManager::shared()->getTrapConfig(row), &lane(), spot.id, spot.pos, TT_Player);
        RoadLevelLayer::shared()->createTowerIcon(std::to_string(building->getID()), building);
        return building;
    }
};

// Past the row's five places every icon takes the same spot, and a tap there reaches only the one on top.
TEST_F(Hand, EmptiesAFullWellWhoseIconLiesUnderAnotherOnTheLaneAndLeavesTheOneOnTopCharged) {
    ASSERT_TRUE(launchInto(kPlainStage));
    const std::vector<FoundationItem> spots = freeSpots();
    ASSERT_GE(spots.size(), 2U);
    Trap* anyBuilding = nullptr;
    lane().forEachTrap([&](Trap* trap) {
        if (trap->getTeamID() == TT_Player) anyBuilding = trap;
    });
    ASSERT_NE(anyBuilding, nullptr);
    for (int filler = 1; filler <= 5; ++filler)
        RoadLevelLayer::shared()->createTowerIcon(std::to_string(1000 + filler), anyBuilding);

    Trap* well = buildOn(spots[0], "sapwell_1");
    Trap* totem = buildOn(spots[1], "totem_1");
    pilot.step();
    ASSERT_EQ(RoadLevelLayer::shared()->findTowerIcon(well->getID())->getPosition(),
              RoadLevelLayer::shared()->findTowerIcon(totem->getID())->getPosition());
    well->getGoldMineInfo().money = well->getConfig()->goldmine.capacity;
    totem->setEnergy(1);

    Commander hand(pilot, Tactics::plain(kPlainStage));
    hand.act();
    pilot.run(0.5f);
    EXPECT_LE(well->getGoldMineInfo().money, well->getConfig()->goldmine.money) << "at most what it drew since";
    EXPECT_GT(totem->getEnergy(), 0.99f) << "the tap went to the icon on top and spent its charge";
}

}  // namespace
}  // namespace lanehold

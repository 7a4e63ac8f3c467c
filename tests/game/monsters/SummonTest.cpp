/*
 * Checks how summoned units are made from their type and level, how their health bar follows their
 * health, and how the summoning cooldown runs. A summon goes from index to type name, then by
 * level to a unit row, and only then creates the unit. The cooldown cases need no lane and pass
 * the clock in by hand.
 */
#include "game/config/ConfigManager.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/core/ResourceManager.h"
#include "game/hud/HaemalStrand.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterManager.h"
#include "game/support/LaneTest.h"

namespace lanehold {
namespace {

class Summons : public LaneTest {
protected:
    // Index 0 leads to sprout, whose four levels cover two good rows, one with an avatar that does
    // not exist and one naming a unit that is not defined. The files must be written before they
    // are loaded.
    Summons() {
        defineUnit("sprout1");
        defineUnit("sprout2").health = 300;
        defineUnit("bodiless").avatar = "none.lua";
        writeFile("index.csv", "index,typeName\n,\n0,sprout\n");
        writeFile("upgrades.csv",
                  "typeName,name,level\n,,\nsprout,sprout1,1\nsprout,sprout2,2\nsprout,bodiless,3\nsprout,unknown,4\n");
        ConfigManager::shared()->loadMonsterIndexConfig("index.csv");
        ConfigManager::shared()->loadMonsterUpgradeConfig("upgrades.csv");
    }

    // Levels count from 0 here but from 1 in the table, so unitLevel 1 gives sprout2.
    static Monster* summon(int index, int unitLevel) {
        return MonsterController::createMonster(index, unitLevel, ConfigManager::shared(), ResourceManager::shared(),
                                                TT_Player);
    }
};

TEST_F(Summons, AUnitIsMadeFromItsLevelsRowAndAFailureUsesNoId) {
    const int firstID = summon(0, 0)->getID();
    // The failures are an unknown index, a missing avatar, an undefined unit and a level past the
    // last row. The next good summon must get the very next ID, so none of them may use one up.
    for (const auto& [index, unitLevel] : {std::pair{1, 0}, {0, 2}, {0, 3}, {0, 4}}) {
        EXPECT_EQ(summon(index, unitLevel), nullptr) << "index " << index << " level " << unitLevel;
    }
    Monster* unit = summon(0, 1);
    EXPECT_EQ(unit->getID(), firstID + 1);
    EXPECT_EQ(unit->getHealth(), 300);
    EXPECT_EQ(unit->getUpgradeID(), "sprout");
    EXPECT_EQ(unit->getUpgradeConfig()->level, 2);
    unit->setPosition(500, 128);
    EXPECT_EQ(unit->getCellIndex(), Monster::kNone) << "it is on no lane yet";
}

TEST_F(Summons, TheBarShowsWholePercentsAndSurvivesAMaximumOfZero) {
    Monster* unit = summon(0, 1);
    const HaemalStrand& bar = *unit->getHaemalStrand();
    EXPECT_EQ(bar.getPositionY(), 114);
    // The order matters: 200 of 300 is cut to 66, and 400, being over the maximum, leaves the bar
    // at that 66. A negative value shows as 0.
    for (const auto& [health, percent] : {std::pair{200, 66}, {400, 66}, {-5, 0}}) {
        unit->setHealth(health);
        EXPECT_EQ(bar.getHaemalValue(), percent) << "health " << health;
    }
    unit->setMaxHealth(0);
    unit->setHealth(5);
    EXPECT_EQ(unit->getHealthPercent(), 1);
}

// A slot never used reads as 1, ready. The share is elapsed time over length, (11 - 10) / 4 =
// 0.25, and it runs on past 1. A window of no length still starts at 0 and is over a moment later.
TEST(SummonCooldown, RunsEvenlyFromTheSummonAndCanBeCutShort) {
    MonsterManager cooldowns;
    EXPECT_EQ(cooldowns.getProgress(2, 0), 1);
    cooldowns.startBuild(2, 10, 14);
    EXPECT_EQ(cooldowns.getProgress(2, 11), 0.25f);
    EXPECT_EQ(cooldowns.getProgress(2, 16), 1.5f);
    cooldowns.resetAllCD(11);
    EXPECT_GT(cooldowns.getProgress(2, 11.01f), 1);

    cooldowns.startBuild(3, 20, 20);
    EXPECT_EQ(cooldowns.getProgress(3, 20), 0);
    EXPECT_GT(cooldowns.getProgress(3, 20.02f), 1);
    cooldowns.reset();
    EXPECT_EQ(cooldowns.getProgress(3, 20), 1);
}

// Near 5000 a float can only step by about 0.0005, so a window cut very short can round away to
// nothing. The share must then read as ready and not come from a division by zero.
TEST(SummonCooldown, AWindowLostInALargeClockReadsAsReady) {
    MonsterManager cooldowns;
    cooldowns.startBuild(0, 5000, 5010);
    cooldowns.resetAllCD(5001);
    EXPECT_EQ(cooldowns.getProgress(0, 5001), 1);
}

}  // namespace
}  // namespace lanehold

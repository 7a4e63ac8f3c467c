/*
 * Checks when the lobby hints at an affordable upgrade, for creatures and for buildings. It writes
 * small tables that give one creature and one trap the same four levels, then sets level, gems and
 * early unlocks in the profile and expects both functions to agree.
 */
#include "game/lobby/UpgradeHints.h"
#include "game/profile/PlayerInfo.h"
#include "game/support/BattleTest.h"

namespace lanehold {
namespace {

using UpgradeHints = BattleTest;

TEST_F(UpgradeHints, ALevelMustBeOpenAndAffordable) {
    writeTable("monster/monsterIndex.csv", "index,typeName", {"0,guards"});
    writeTable("monster/monsterExp.csv", "guards", {"0", "10", "20", "30"});
    writeTable("monster/monsterUpgrade.csv", "typeName,name,level,upgradePrice,requirement",
               {"guards,post,1,10,rich", "guards,post,2,20,", "guards,post,3,30,", "guards,post,4,0,rich"});
    writeFile("traps/traplist.lua", R"(traps = { { trap = "camp" } })");
    writeTable("traps/trapUpgradeCfg.csv", "trapID,configName,upgradePrice,requirement",
               {"camp,camp1,10,rich", "camp,camp1,20,", "camp,camp1,30,", "camp,camp1,0,rich"});
    launch();

    struct Case {
        int level;
        int gems;
        std::vector<int> unlockedEarly;
        bool hint;
    };
    // The row of the current level holds the price, and both it and the next row must be open.
    // Level 2 needs 20 gems, so 19 fail. Level 3 fails with 99 until level 4 is unlocked, and
    // level 4 has no next.
    const Case cases[] = {{1, 99, {}, false}, {1, 10, {1}, true}, {2, 19, {}, false}, {2, 20, {}, true},
                          {3, 99, {}, false}, {3, 30, {4}, true}, {4, 99, {4}, false}};
    PlayerInfo& profile = *PlayerInfo::shared();
    for (const auto& [level, gems, unlockedEarly, hint] : cases) {
        profile.diamondNum.setValue(gems);
        profile.findMonsterData("guards")->typeExp = 10 * (level - 1);
        profile.findMonsterData("guards")->lockLevels = unlockedEarly;
        profile.findTrapRecord("camp")->level = level;
        profile.findTrapRecord("camp")->lockLevels = unlockedEarly;
        EXPECT_EQ(canAffordSoldierUpgrade(profile), hint) << "level " << level << " with " << gems;
        EXPECT_EQ(canAffordBuildingUpgrade(profile), hint) << "level " << level << " with " << gems;
    }
}

}  // namespace
}  // namespace lanehold

/*
 * Builds the small campaign on which the profile tests run: it writes the game's tables as files,
 * has the shared ConfigManager load them and gives the shared profile its defaults. The order
 * matters, since a loader needs its file in place and the default records follow the loaded
 * tables. win() then lets a test advance the profile without playing a battle.
 */
#include "ProfileTest.h"

#include "game/config/ConfigManager.h"

namespace lanehold {

ProfileTest::ProfileTest() {
    writeTable("level/levelInfo.csv", "path", "level/one.csv\nlevel/two.csv");
    // Short rows leave their last columns empty, so 1-1 at easy is the one level that names an
    // items table.
    writeTable("level/one.csv", "smallLevel,difficulty,normalDropOutCfg", "1,0,level/items.csv\n1,1\n1,2\n2,0\n2,1");
    writeTable("level/two.csv", "smallLevel,difficulty", "1,0\n1,1");
    writeTable("level/items.csv", "id,isCollectionItem,deathAppearPosability", "ring,1,1\ncoin,0,1\ncrown,1,1");

    writeTable("unlock/unlockCondition.csv", "conditionId,unlockType,num,condition1,condition2",
               "twoStars,2,2,0\noneKill,4,1,0,3\nrich,7,500");
    writeTable("monster/monsterIndex.csv", "index,typeName", "0,spear\n1,ghost\n2,bow");
    // There is no column for the ghost, which keeps it out of the profile's monster records
    // although the index lists it.
    writeTable("monster/monsterExp.csv", "spear,bow", "0,0\n10,10\n20,20");
    writeTable("monster/monsterUpgrade.csv", "typeName,level,requirement,unlockInstruction",
               "spear,1\nspear,2,twoStars,spear2\nspear,3,rich\nbow,1,oneKill\nbow,2");
    writeFile("traps/traplist.lua", "traps = { { trap = 'camp' }, { trap = 'tower' } }");
    writeTable("traps/trapUpgradeCfg.csv", "trapID,level,requirement,unlockInstruction",
               "camp,1\ncamp,2,twoStars,camp2\ntower,1,twoStars");
    // Row 0 has no requirement and row 1 waits for twoStars, so both resource tables have one
    // level to unlock.
    writeTable("battleResource/battleResourceLimit.csv", "level,requirement,unlockInstruction", "0\n1,twoStars,limit1");
    writeTable("battleResource/battleResourceSpeed.csv", "level,requirement,unlockInstruction", "0\n1,twoStars,speed1");

    writeTable("starEvaluation/starEvaluationCondition.csv", "conditionId,conditionType,goal,condition2",
               "kill,0,1\nthrifty,8,10,0");
    writeTable("starEvaluation/StarEvaluationProduct.csv", "starNum,scale,firstWinScale",
               "0,0,0\n1,1,2\n2,1.5,3\n3,2,4");
    writeTable("shopGoods/foreverGoods.csv", "diamondMultiple", "2.5");

    ConfigManager& config = *ConfigManager::shared();
    config.loadTrapListConfig("traps/traplist.lua");
    config.loadTrapUpgradeAttrConfig("traps/trapUpgradeCfg.csv");
    config.loadMonsterIndexConfig("monster/monsterIndex.csv");
    config.loadMonsterUpgradeConfig("monster/monsterUpgrade.csv");
    config.loadMonsterExpConfig();
    config.loadLevelInfoCfg();
    config.loadLevelAttributeConfig();
    config.loadBattleResourceLimitConfig();
    config.loadBattleResourceSpeedConfig();
    config.loadUnlockConfig();
    config.loadStarEvaluationConfig();
    config.loadStarEvaluationProductConfig();
    config.loadShopForeverGoodsConfig();
    // Last, because the default trap and monster records are made from the tables loaded above.
    profile.loadDefualtData();
}

void ProfileTest::writeTable(const std::string& path, const std::string& columns, const std::string& rows) {
    // Rows begin on the third line of a table; the second takes the place of the notes under the
    // column names.
    writeFile(path, columns + "\nnotes\n" + rows);
}

// Neither call below takes a level, so battleLevel is set first, and it stays on the won level for
// a calNextLevel() that may follow. Nothing is written to disk. The result is true if the level
// had no result before.
bool ProfileTest::win(int big, int small, int dif, int stars, const std::vector<std::string>& items) {
    profile.battleLevel->set(big, small, dif);
    profile.unLockLevelProgress();
    bool isNew = false;
    profile.calStarCollection(items, stars, 0, 0, 0, isNew);
    return isNew;
}

}  // namespace lanehold

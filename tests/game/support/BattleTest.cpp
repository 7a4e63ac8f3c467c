/*
 * Writes the tables, layouts and skeletons of a tiny game and plays the real battle on them. The
 * constructor only writes files; `launch` reads them, so a test must change its tables before the
 * first `launch` or `start`. After that the `run` helpers step frames until a state or a time is
 * reached, and `units` and `traps` show what stands on the road.
 */
#include "game/support/BattleTest.h"

#include "game/battle/InputCommand.h"
#include "game/config/ConfigManager.h"
#include "game/profile/PlayerInfo.h"
#include "support/TestSkeleton.h"

namespace lanehold {

BattleTest::BattleTest(Size pixels) : EngineTest(pixels) {
    writeLevels();
    writeUnits();
    writeTraps();
}

void BattleTest::writeTable(const std::string& path, const std::string& columns, const std::vector<std::string>& rows,
                            int firstDataRow) {
    std::string text = columns + "\n";
    for (int header = 1; header < firstDataRow; ++header) text += "-\n";
    for (const std::string& row : rows) text += row + "\n";
    writeFile(path, text);
}

void BattleTest::writeWaves(const std::vector<std::string>& rows) {
    std::vector<std::string> weighted;
    // The leading 1 fills the `enemy.num` column, so a caller gives the other eleven.
    for (const std::string& row : rows) weighted.push_back("1," + row);
    writeTable("level/waves.csv",
               "enemy.num,waveNum,bWaitLastWaveDead,waveTeam,waveBornPos,batchNum,batch.waitTime,batch.enemyNum,"
               "batch.interval,enemy.name,talkPath,posInScreen",
               weighted);
}

void BattleTest::writeLevels() {
    writeTable("level/levelInfo.csv", "path,title", {"level/chapter.csv,one"});
    std::vector<std::string> stages;
    for (const char* stage : {"1,field,", "2,field,", "3,field,", "4,narrow,", "5,laneless,", "6,field,"}) {
        // Completes the twelve columns of a stage. Lists inside a cell are split by semicolons, as
        // the comma ends the cell: `home;foe;9;10` are ids from the foundation table below.
        stages.push_back(std::string(stage) + "0,level/waves.csv,home;foe;9;10,200,1700,50,1,900,50,2;3");
    }
    writeTable("level/chapter.csv",
               "smallLevel,layersName,difficulty,enemyProductCfg,foundationIdx,leftBornPoint,rightBornPoint,"
               "initialBattleResources,battleResSpeedScale,payHurtDis,payHurtNum,payFlySpeed",
               stages);
    // `field` has one row for the scenery and one for the road, 1920 wide. `narrow` has only a
    // road and `laneless` has none.
    writeTable("level/background2.csv", "layersName,ccbi,width,bRoad",
               {"field,ccb/plain.ccbi,1440,0", "field,ccb/plain.ccbi,1920,1", "narrow,ccb/plain.ccbi,800,1",
                "laneless,ccb/plain.ccbi,1440,0"});
    writeFile("ccb/plain.ccbi", R"(return { class = "UISimple" })");
    // The rows `9` and `10` name no building and are the free spots. `pyre` and `crypt` are in no
    // stage's list above, so a test has to add them to its stage.
    writeTable("level/foundation.csv", "id,pos,initialBuilding,buildingLevel,team,bStronghold",
               {"home,100;200,camp,0,0,1", "foe,1850;200,fort,1,1,1", "9,500;200,,,,", "10,700;200,,,,",
                "pyre,300;420,flame,0,0,0", "crypt,1200;420,grave,0,0,0"});
    writeWaves({});
}

void BattleTest::writeUnits() {
    TestSkeleton().clip("stand", 1).clip("walk", 1).write("body");
    writeFile("body.lua", R"(file = "body.json" resource = "body.atlas" scale = 1 animates = {})");
    writeTable("monster/monster.csv", "name,avatar,career,health,walkSpeed,hitFlySpeedScale,bUserControl",
               {"post,body.lua,1,30,0,1,0", "runner,body.lua,2,80,4,1,0", "hero,body.lua,3,100,1,1,1"});
    // A unit is found in two steps: index 0 gives the type `guards`, and the upgrade table leads
    // from there to the row `post`. The experience table has a column for each type.
    writeTable("monster/monsterIndex.csv", "index,typeName", {"0,guards", "1,runners"});
    writeTable("monster/monsterUpgrade.csv", "typeName,name,level,time,buildNumOnce",
               {"guards,post,1,8,3", "runners,runner,1,2,1"});
    writeTable("monster/monsterExp.csv", "guards,runners", {"0,0"});
}

void BattleTest::writeTraps() {
    TestSkeleton().hitBox("touch", {-40, 0, 80, 80}).hitBox("touch1", {20, 0, 40, 80}).write("house");
    std::vector<std::string> rows;
    for (const char* row : {"camp1,100,,,,,,,,", "fort1,100,,,,,,,,", "flame1,1,1,5,,,,,,", "mine,1,,,99,,,,,",
                            "grave1,1,,,,100,0.2,post,5,post"}) {
        // The four sprite columns are the same for all rows. The ten values of each row fill the
        // rest, so the commas must keep their number even where cells are empty.
        rows.push_back(std::string("house.json,house.atlas,1,1,") + row);
    }
    writeTable("traps/traps.csv",
               "spriteInfo.file,spriteInfo.resource,spriteInfo.scale,spriteInfo.speed,name,health,manual.chargeTime,"
               "manual.useTime,goldmine.capacity,undead.chargeTime,undead.useThreshold,undead.manualCallMonsterName,"
               "undead.manualCallNum,undead.autoCallMonsterName",
               rows, 4);
    writeFile("traps/traplist.lua", R"(traps = { { trap = "camp" }, { trap = "flame" }, { trap = "grave" } })");
    // Maps the building names used by the other tables to rows of the trap table, such as `camp`
    // to `camp1`. `mine` has no entry here and is reached only by its row name, as `build` does.
    writeTable("traps/trapUpgradeCfg.csv", "trapID,configName,requirement",
               {"camp,camp1,", "fort,fort1,", "flame,flame1,", "grave,grave1,rich", "grave,grave1,rich"});
    writeTable("unlock/unlockCondition.csv", "conditionId,unlockType,num", {"rich,7,500"});
}

void BattleTest::launch() {
    LevelScene* scene = LevelScene::create();
    ConfigManager::shared()->loadAllConfig();
    scene->loadingPlayerInfo();
    scene->loadingRoadLayer();
    scene->runThisScene();
    run(1);
}

void BattleTest::start(int stage) {
    // A second start in the same test keeps the scene, the profile and the tables already loaded.
    if (!LevelScene::shared()) launch();
    PlayerInfo::shared()->battleLevel->smallLevel = stage;
    levelScene().StartGame();
    runUntil(LS_InGame);
}

void BattleTest::runUntil(LevelState state) {
    // Caps the wait at 1200 frames, so a state that never comes fails the test instead of hanging
    // it. The assertion leaves only this function; the caller goes on.
    constexpr int kPatience = 1200;
    for (int frame = 0; frame < kPatience && battle().getLevelState() != state; ++frame) step();
    ASSERT_EQ(battle().getLevelState(), state);
}

// Stops early when the battle ends, so the clock may be short of `time` on return.
void BattleTest::runToClock(float time) {
    while (battle().isInGame() && battle().getCurTime() < time) step();
}

std::vector<Monster*> BattleTest::units(TeamType team) {
    std::vector<Monster*> found;
    road().forEachMonster(team, [&](Monster* unit) { found.push_back(unit); });
    return found;
}

std::vector<Trap*> BattleTest::traps() {
    std::vector<Trap*> found;
    road().forEachTrap([&](Trap* trap) { found.push_back(trap); });
    return found;
}

// Takes the name of a row, such as `mine`. Spot and position repeat the entry `9` of the
// foundation table and must change with it.
Trap* BattleTest::build(const std::string& name) {
    return InputCommand::buildTrap(ConfigManager::shared()->getTrapConfig(name), &road(), "9", {500, 200}, TT_Player);
}

}  // namespace lanehold

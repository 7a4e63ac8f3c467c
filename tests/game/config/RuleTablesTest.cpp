/*
 * Checks the tables that hold rules: end conditions, stars, unlocks, waves, triggers, sites and
 * building spots. The tests write rows that repeat an id, leave cells blank or fill cells that
 * their type does not use, then load them through the shared manager and look at what was kept.
 * Which of two rows with the same key wins differs from table to table, and these tests pin it
 * down for each one they cover.
 */
#include "ConfigTest.h"
#include "game/config/FoundationConfig.h"
#include "game/config/GameEndConditionConfig.h"
#include "game/config/LevelTriggerConfig.h"
#include "game/config/PresetMonsterConfig.h"
#include "game/config/RoadSceneLayersConfig.h"
#include "game/config/StarEvaluationConfig.h"
#include "game/config/StrongPointConfig.h"
#include "game/config/UnlockConfig.h"

namespace lanehold {
namespace {

using RuleTables = ConfigTest;

TEST_F(RuleTables, AnEndConditionReadsOnlyWhatItsSwitchesAllow) {
    table("level/gameEndConditionConfig.csv",
          {"idx,remainTime,timeResult,beCountEnd,strongPointIdxs,ourCountType,ourCountNum,enemyCountType,enemyCountNum",
           "timed,90,,,hill,1,5,1,5", "timed,10,1,,,,,,", "sites,,0,1,a;b,1,5,,", "gather,,,1,,3,400,3,400",
           "duel,,,1,,0,7,1,9"});
    config.loadAllConfig();
    // Follows the pointer unchecked, so the row asked for must exist.
    const auto goals = [&](const char* idx) {
        const GameEndCondition& end = *config.getGameEndCondition(idx);
        return std::array<int, 4>{end.ourCountType, end.ourCountNum, end.enemyCountType, end.enemyCountNum};
    };
    // In timed beCountEnd is blank, so its counts are ignored. In sites the named places replace
    // the count of 5 with type 6 and number 1 on both sides. In gather type 3 is kept for our side
    // and dropped for the enemy, and in duel a number of 7 under type 0 is dropped.
    EXPECT_THAT(goals("timed"), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(goals("sites"), ElementsAre(6, 1, 6, 1));
    EXPECT_THAT(goals("gather"), ElementsAre(3, 400, 0, 0));
    EXPECT_THAT(goals("duel"), ElementsAre(0, 0, 1, 9));
    // The first of the two timed rows counts: 90, not 10.
    EXPECT_EQ(config.getGameEndCondition("timed")->remainTime, 90);
    EXPECT_FALSE(config.getGameEndCondition("timed")->timeResult);
    // Without a remainTime the row answers -1 and true, although its timeResult cell is 0.
    EXPECT_EQ(config.getGameEndCondition("sites")->remainTime, -1);
    EXPECT_TRUE(config.getGameEndCondition("sites")->timeResult);
}

TEST_F(RuleTables, EachStarTypeHasItsComparisonAndItsLists) {
    // metAround5 joins those of the values 4, 5 and 6 that earn the star at a goal of 5: "56" is
    // at least, "45" at most, "5" exactly and "4" below. lists joins the condition columns that
    // the type fills, each known by its digit.
    struct Case {
        int type;
        std::string condition2;
        std::string_view metAround5;
        std::string_view lists;
    };
    const Case cases[] = {
        {0, "", "56", "345"}, {1, "0", "56", "345"}, {2, "", "56", "4"}, {3, "", "45", "5"},
        {4, "", "56", "5"},   {5, "", "45", "45"},   {6, "", "56", "4"}, {7, "", "56", "45"},
        {8, "", "56", ""},    {9, "0", "4", ""},     {10, "0", "4", ""}, {11, "1", "56", ""},
    };
    for (const Case& each : cases) {
        // The second row repeats the id with a goal of 1 and type 12. It must not displace the
        // first, or the goal of 5 would be lost.
        table("starEvaluation/starEvaluationCondition.csv",
              {"conditionId,goal,condition3,condition4,condition5,conditionType,condition2",
               "star,5,3,4,5," + std::to_string(each.type) + "," + each.condition2, "star,1,,,,12,"});
        config.loadStarEvaluationConfig();
        std::string met;
        for (int value : {4, 5, 6}) met += config.isGetStar("star", value) ? std::to_string(value) : "";
        std::string lists;
        // Fetched anew in each pass, after the reload, so that it belongs to the type being
        // tested.
        const StarEvaluationCondition& star = *config.getStarEvaluationCondition("star");
        for (const auto& list : {star.condition3, star.condition4, star.condition5})
            lists += list.empty() ? "" : list[0];
        EXPECT_EQ(met, each.metAround5) << "type " << each.type;
        EXPECT_EQ(lists, each.lists) << "type " << each.type;
    }
    EXPECT_TRUE(log.has("StarEvaluationConfig id error"));
}

TEST_F(RuleTables, UnlockListsAreReadByType) {
    table("unlock/unlockCondition.csv", {"conditionId,unlockType,condition1,condition2", "kills,6,,", "kills,4,0;1,3",
                                         "stars,2,0,3", "items,3,leaf;bark,3", "odd,8,,"});
    config.loadAllConfig();
    EXPECT_TRUE(log.has("UnlockConfig id error"));
    // The later kills row has taken the place of the first, and the repeated id was logged. Below,
    // type 2 leaves condition2 empty despite its 3, type 3 takes condition1 as names, and type 8
    // gives no entry.
    EXPECT_THAT(config.getUnlockCondition("kills")->condition1, ElementsAre(0, 1));
    EXPECT_THAT(config.getUnlockCondition("kills")->condition2, ElementsAre(3));
    EXPECT_THAT(config.getUnlockCondition("stars")->condition2, IsEmpty());
    EXPECT_THAT(config.getUnlockCondition("items")->condition1Names, ElementsAre("leaf", "bark"));
    EXPECT_EQ(config.getUnlockCondition("odd"), nullptr);
}

TEST_F(RuleTables, ALaterRunOfRowsReplacesAnEarlierOne) {
    for (const char* path : {"level/action.csv", "level/presetMonster.csv", "level/background2.csv"}) {
        // One set of rows serves three tables, as each picks its own columns by name. Actions and
        // presets are grouped by level and difficulty, layers by layersName.
        table(path, {"bigLevel,smallLevel,difficulty,layersName,wave,lv,width", "1,2,0,A,1,1,1", "1,2,1,B,2,2,2",
                     "1,2,1,B,3,3,3", "1,2,0,A,4,4,4"});
    }
    config.loadAllConfig();

    // Neighbouring rows with one key form a group, and a key that comes back starts a new one:
    // difficulty 0 keeps only the row with 4, difficulty 1 the rows with 2 and 3. The size is
    // asserted because items[0] needs a row.
    ASSERT_EQ(config.getLevelActionConfig(1, 2, 0)->items.size(), 1u);
    EXPECT_EQ(config.getLevelActionConfig(1, 2, 0)->items[0]->wave, 4);
    EXPECT_EQ(config.getLevelActionConfig(1, 2, 1)->items.size(), 2u);
    ASSERT_EQ(config.getPresetConfig(1, 2, 0)->items.size(), 1u);
    EXPECT_EQ(config.getPresetConfig(1, 2, 0)->items[0].lv, 4);
    // No column gives a team here, so this is the default.
    EXPECT_EQ(config.getPresetConfig(1, 2, 0)->items[0].team, TT_Enemy);
    EXPECT_EQ(config.getPresetConfig(1, 2, 1)->items.size(), 2u);
    ASSERT_EQ(config.getRoadSceneLayersConfig("A")->layers.size(), 1u);
    EXPECT_EQ(config.getRoadSceneLayersConfig("A")->layers[0].width, 4);
    EXPECT_EQ(config.getRoadSceneLayersConfig("B")->layers.size(), 2u);
}

TEST_F(RuleTables, TheLastTriggerButTheFirstSiteOfANameCounts) {
    table("level/trigger.csv", {"name,timeLine.timeToActive", "header,0", "late,1", "late,2"});
    table("level/strongPoint.csv", {"idx,playerAdmitNum", "hill,1", "hill,2", ",3", "lost,4"});
    config.loadAllConfig();
    // The first data row of the trigger table is not taken as a trigger.
    EXPECT_EQ(config.getLevelTriggerConfig("header"), nullptr);
    EXPECT_EQ(config.getLevelTriggerConfig("late")->timeLine.timeToActive, 2);
    EXPECT_EQ(config.getStrongPointConfig()->getStrongPoint("hill")->playerAdmitNum, 1);
    // This site stands below a row without an idx, and the rows past such a gap are not found.
    EXPECT_EQ(config.getStrongPointConfig()->getStrongPoint("lost"), nullptr);
}

TEST_F(RuleTables, SpotsAreAppendedInTheOrderAsked) {
    table("level/foundation.csv", {"id,initialBuilding,team", "A,flame,2", "B,hive,", "A,hive,0", "C,flame,0"});
    config.loadAllConfig();
    std::vector<FoundationItem> spots;
    // B gives B0, its blank team read as 0; X gives nothing; A gives A1 from its first row, whose
    // team 2 is kept as 1. The second call adds to the same list without removing repeats: flame
    // finds A and C, hive finds only B, so the later A row was not kept.
    config.getFoundationData({"B", "X", "A"}, spots);
    config.getSkillData({"flame", "hive"}, spots);
    std::string found;
    for (const FoundationItem& spot : spots) found += spot.id + std::to_string(spot.team);
    EXPECT_EQ(found, "B0A1A1C0B0");
}

}  // namespace
}  // namespace lanehold

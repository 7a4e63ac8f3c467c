/*
 * Checks what a configuration answers before anything is loaded, and what loadAllConfig does with
 * absent, faulty and overlapping tables. The first test puts one set of queries both before and
 * after a load without files. The second plants tables that each bring out a message, captures
 * standard output during the load and checks the order of the messages. The third gives
 * neighbouring sound tables a name in common to show whose row is kept.
 */
#include <cctype>

#include "ConfigTest.h"
#include "game/config/FoundationConfig.h"
#include "game/core/SoundConfig.h"

namespace lanehold {
namespace {

class StartUp : public ConfigTest {
protected:
    void expectEmptyAnswers() {
        // The counts are compared as one sum, so a failure shows only the total and not which
        // getter was off.
        EXPECT_EQ(config.getTrapNum() + config.getMonsterTypeNum() + config.getSmallLevelNum(1) + config.getPrices() +
                      config.getThemeNum() + config.getBkgLayerNum() + config.getTrapMaxLevel("camp") +
                      config.getBattleResourceLimit(0) + config.getStarGoalNum("star") + config.getTrapCost(0, 1) +
                      config.getLevelCollectionNum(1, 1),
                  0);
        // Pointers and booleans are joined with ||, so a single non-null pointer or true answer
        // fails the check.
        EXPECT_FALSE(config.getTrapConfig(0, 1) || config.getLevelAttributeCfg(1) || config.getGameEndCondition("") ||
                     config.getUnlockCondition("") || config.getPresetConfig(1, 1, 0) ||
                     config.getLevelActionConfig(1, 1, 0) || config.getTrapUpgradeCfg() ||
                     config.isLastSmallLevel(0, 0) || config.isGetStar("", 0));
        EXPECT_EQ(config.getPlayerCampUID(), "");
        EXPECT_EQ(config.getStarProductScale(0), 0);
        EXPECT_EQ(config.getBkgLayerImageZoomScale(0), 1);

        // The out-parameter getters must leave the caller's string alone when they find nothing; a
        // preset text shows this where an empty one could not.
        std::string text = "untouched";
        config.getBigLevelTitle(1, text);
        config.getSmallLevelId(1, 1, text);
        config.getStarEvaluationDescription("star", text);
        config.getUnlockConditionDescription("lock", text);
        EXPECT_EQ(text, "untouched");

        std::vector<FoundationItem> spots;
        config.getFoundationData({"A"}, spots);
        EXPECT_THAT(spots, IsEmpty());
    }
};

TEST_F(StartUp, QueriesAreEmptyBeforeLoadingAndWithoutFiles) {
    expectEmptyAnswers();
    // This price and the product pointer stay out of the shared helper. The pointer changes with
    // the load, from null to an object, even when there is no file to read.
    EXPECT_EQ(config.getBattleResourceSpeedPrice(0), 1000000);
    EXPECT_EQ(config.getDiamondProductCfg(), nullptr);
    config.loadAllConfig();
    expectEmptyAnswers();
    EXPECT_NE(config.getDiamondProductCfg(), nullptr);
}

/// Each piece is found after the one before it.
void expectInOrder(const std::string& text, std::initializer_list<std::string_view> pieces) {
    // The search resumes behind each match, so a repeated piece must occur again: "ab", "ab" is
    // found in "abab" at 0 and then at 2, but not in "ab".
    std::size_t from = 0;
    for (std::string_view piece : pieces) {
        const std::size_t at = text.find(piece, from);
        // A failed ASSERT leaves only this function, and the calling test runs on.
        ASSERT_NE(at, std::string::npos) << "no \"" << piece << "\" after " << text.substr(0, from);
        from = at + piece.size();
    }
}

TEST_F(StartUp, TablesAreReadInTheirFixedOrder) {
    // Tables that report what is wrong with them, each at its own step.
    table("level/levelInfo.csv", {"path", "level/chapter.csv"});
    // The chapter row names waves.csv, which is how reading the level info leads on to that file
    // and its message.
    table("level/chapter.csv", {"smallLevel,difficulty,enemyProductCfg", "1,0,waves.csv"});
    table("waves.csv", {"waveNum,batchNum,enemy.name", "1,,A"});
    table("level/foundation.csv", {"id", "spot", "spot"});
    // The two rows differ in type but share the id "star", and the id is what the expected message
    // is about.
    table("starEvaluation/starEvaluationCondition.csv", {"conditionType,conditionId", "0,star", "1,star"});
    table("level/gameEndConditionConfig.csv", {"idx", "end", "end"});
    table("level/strongPoint.csv", {"idx", "site", "site"});

    // The log goes to standard output too, so that the two keep their order.
    const LogSink logSink =
        setLogSink([](std::string_view line) { std::printf("%.*s\n", static_cast<int>(line.size()), line.data()); });
    testing::internal::CaptureStdout();
    config.loadAllConfig();
    const std::string printed = testing::internal::GetCapturedStdout();
    setLogSink(logSink);

    // Other output may stand between the pieces; only their order counts.
    expectInOrder(printed, {"\nbefore loadTrapsConfigCsv time ",
                            "ConfigManager::loadAllConfig_0\n",
                            "ConfigManager::loadTrapsConfigCsv_0\n",
                            "fullPath = ",
                            "csvRows = 0\n",
                            "ConfigManager::loadAllConfig_0.1\n",
                            "\nbefore loadTrapListConfig time ",
                            "ConfigManager::loadAllConfig_1\n",
                            "\nbefore loadNpcConfigCsv time ",
                            "ConfigManager::loadAllConfig_2\n",
                            "\nbefore loadNpcAvatarConfig time ",
                            "\nbefore loadLevelInfoCfg time ",
                            "read level config error:",
                            "waves.csv\n",
                            "\n load FoundationConfig id error",
                            "ConfigManager::loadAllConfig_3\n",
                            "\n\n\n  StarEvaluationConfig id error!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n\n\n",
                            "\nloading GameEndConditionConfig idx error",
                            "\nloading StrongPointConfig idx error",
                            "\nbefore loadSoundConfig time ",
                            "ConfigManager::loadAllConfig_4\n"});
    // The milliseconds since launch follow each step's name.
    const std::string_view lastTime = "\nbefore loadSoundConfig time ";
    const std::size_t at = printed.find(lastTime);
    ASSERT_NE(at, std::string::npos);
    // isdigit is undefined for negative values other than EOF, hence the cast from char.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(printed[at + lastTime.size()]))) << printed.substr(at);
}

TEST_F(StartUp, TheSoundTableReadLastWins) {
    const char* tables[] = {"UI", "Music", "NPC", "Trap", "VE"};
    // Table i holds the names i and i + 1, so UI has "0" and "1", and Music has "1" and "2".
    for (int i = 0; i < 5; ++i) {
        // Each table shares one name with the table before it.
        table(std::string("sound/SND_") + tables[i] + ".csv",
              {"name,file", std::to_string(i) + "," + tables[i], std::to_string(i + 1) + "," + tables[i]});
    }
    config.loadUISound();
    EXPECT_THAT(config.getSoundConfig("1")->files, ElementsAre("UI"));
    EXPECT_EQ(config.getSoundConfig("2"), nullptr);
    config.loadAllConfig();
    // Name "1" answered with UI after loadUISound alone and must now answer with Music, the later
    // of the two tables that hold it.
    for (int i = 0; i < 5; ++i) EXPECT_THAT(config.getSoundConfig(std::to_string(i))->files, ElementsAre(tables[i]));
}

}  // namespace
}  // namespace lanehold

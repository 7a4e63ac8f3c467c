#include "ConfigTest.h"
#include "game/config/FoundationConfig.h"
#include "game/core/SoundConfig.h"

namespace lanehold {
namespace {

class StartUp : public ConfigTest {
protected:
    void expectEmptyAnswers() {
        EXPECT_EQ(config.getTrapNum() + config.getMonsterTypeNum() + config.getSmallLevelNum(1) + config.getPrices() +
                      config.getThemeNum() + config.getBkgLayerNum() + config.getTrapMaxLevel("camp") +
                      config.getBattleResourceLimit(0) + config.getStarGoalNum("star") + config.getTrapCost(0, 1) +
                      config.getLevelCollectionNum(1, 1),
                  0);
        EXPECT_FALSE(config.getTrapConfig(0, 1) || config.getLevelAttributeCfg(1) || config.getGameEndCondition("") ||
                     config.getUnlockCondition("") || config.getPresetConfig(1, 1, 0) ||
                     config.getLevelActionConfig(1, 1, 0) || config.getTrapUpgradeCfg() ||
                     config.isLastSmallLevel(0, 0) || config.isGetStar("", 0));
        EXPECT_EQ(config.getPlayerCampUID(), "");
        EXPECT_EQ(config.getStarProductScale(0), 0);
        EXPECT_EQ(config.getBkgLayerImageZoomScale(0), 1);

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
    EXPECT_EQ(config.getBattleResourceSpeedPrice(0), 1000000);
    EXPECT_EQ(config.getDiamondProductCfg(), nullptr);
    config.loadAllConfig();
    expectEmptyAnswers();
    EXPECT_NE(config.getDiamondProductCfg(), nullptr);
}

TEST_F(StartUp, TheSoundTableReadLastWins) {
    const char* tables[] = {"UI", "Music", "NPC", "Trap", "VE"};
    for (int i = 0; i < 5; ++i) {
        // Each table shares one name with the table before it.
        table(std::string("sound/SND_") + tables[i] + ".csv",
              {"name,file", std::to_string(i) + "," + tables[i], std::to_string(i + 1) + "," + tables[i]});
    }
    config.loadUISound();
    EXPECT_THAT(config.getSoundConfig("1")->files, ElementsAre("UI"));
    EXPECT_EQ(config.getSoundConfig("2"), nullptr);
    config.loadAllConfig();
    for (int i = 0; i < 5; ++i) EXPECT_THAT(config.getSoundConfig(std::to_string(i))->files, ElementsAre(tables[i]));
}

}  // namespace
}  // namespace lanehold

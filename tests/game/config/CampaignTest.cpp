/*
 * Loads a small campaign from tables and asks the config for its order, counts and files. The
 * fixture writes the chapter list, the stage files named in it and a drop table before
 * loadAllConfig() reads them. The tests then check how stages, difficulties and chapters follow
 * one another, and how files named in a row are looked up later.
 */
#include "ConfigTest.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/LevelProductConfig.h"
#include "game/config/TalkConfig.h"

namespace lanehold {
namespace {

/// Chapter 1 has stages 1-3, of which 1 and 2 also at difficulty 1; chapter 2 has one stage.
class Campaign : public ConfigTest {
protected:
    Campaign() {
        table("level/levelInfo.csv", {"title,path", "Meadow,one.csv", "Wood,two.csv"});
        table("one.csv", {"smallLevel,difficulty,levelId,normalDropOutCfg,enemyProductCfg,cardCfg",
                          "1,0,gate,items.csv,waves.csv,", "2,0,ford,,,cards.csv", ",0,skipped,,,", "3,0,hill,,,",
                          "1,1,gate2,items.csv,,", "2,1,ford2,,,"});
        table("two.csv", {"smallLevel,levelId", "1,glade"});
        table("items.csv", {"id,isCollectionItem,deathAppearPosability,imagePath", "leaf,1,1,leaf.png",
                            "never,1,0,never.png", "coin,0,1,coin.png", ",1,1,", "late,1,1,"});
        config.loadAllConfig();
    }

    // Gathers the chapter, stage and difficulty from the three output arguments, so that a test
    // can compare them in one go.
    std::array<int, 3> next(int big, int small, int difficulty) const {
        std::array<int, 3> out{};
        config.getNextLevel(big, small, difficulty, out[0], out[1], out[2]);
        return out;
    }
};

TEST_F(Campaign, LevelsAreCountedOverTheirDifficulties) {
    EXPECT_EQ(config.getSmallLevelNum(1), 3);
    // Three stars for each difficulty that has the stage: 2 * 3 = 6 for stage 1, and 3 for stage
    // 3.
    EXPECT_EQ(config.getLevelStarNum(1, 1), 6);
    EXPECT_EQ(config.getLevelStarNum(1, 3), 3);
    EXPECT_EQ(config.getLevelStarNum(1, 4), 0);
    // Leaf and late count. The others have a chance of 0, are no collection item or lack an id.
    // Both difficulties of stage 1 name this table, yet its items count once.
    EXPECT_EQ(config.getLevelCollectionNum(1, 1), 2);
    EXPECT_FALSE(config.isLastSmallLevel(1, 3));
    EXPECT_TRUE(config.isLastSmallLevel(2, 1));

    std::string picture = "none";
    config.getProductCfg("items.csv")->getImagePathForCollect("coin", picture);
    // For an item that cannot be collected the argument keeps its old value.
    EXPECT_EQ(picture, "none");
    config.getProductCfg("items.csv")->getImagePathForCollect("leaf", picture);
    EXPECT_EQ(picture, "leaf.png");
}

TEST_F(Campaign, OnlyAStagesFirstRowGivesItsId) {
    int big = 0;
    int small = 0;
    EXPECT_FALSE(config.getSmallLevelIndex("ford2", big, small));
    EXPECT_TRUE(config.getSmallLevelIndex("glade", big, small));
    EXPECT_EQ(big, 2);
    EXPECT_EQ(small, 1);
}

TEST_F(Campaign, NamedFilesAreRegisteredEvenWhenMissing) {
    EXPECT_THAT(config.getLevelConfig("waves.csv")->waves, IsEmpty());
    EXPECT_NE(config.getLevelConfig(""), nullptr);
    EXPECT_NE(config.getCardConfig("cards.csv"), nullptr);
    EXPECT_EQ(config.getCardConfig(""), nullptr);
    // Cards and levels are kept apart, so a name known to one is unknown to the other.
    EXPECT_EQ(config.getLevelConfig("cards.csv"), nullptr);
}

TEST_F(Campaign, StagesComeBeforeDifficultiesAndThoseBeforeChapters) {
    EXPECT_THAT(next(1, 1, 0), ElementsAre(1, 2, 0));
    EXPECT_THAT(next(1, 3, 0), ElementsAre(1, 1, 1));
    // Difficulty 1 ends with stage 2 here, so the next step leads to chapter 2. The campaign's
    // last stage gives itself.
    EXPECT_THAT(next(1, 2, 1), ElementsAre(2, 1, 0));
    EXPECT_THAT(next(2, 1, 0), ElementsAre(2, 1, 0));

    // Chapter first, then what reads as the stage open at difficulties 0, 1 and 2. The config
    // updates the numbers in place, so the wins below build on each other, and a late win in
    // chapter 1 takes nothing back.
    std::array<int, 4> reached{1, 1, 0, 0};
    const auto win = [&](int small, int difficulty) {
        config.getUnLockLevelProgress(1, small, difficulty, reached[0], reached[1], reached[2], reached[3]);
        return reached;
    };
    EXPECT_THAT(win(1, 0), ElementsAre(1, 2, 1, 0));
    EXPECT_THAT(win(2, 0), ElementsAre(1, 3, 1, 0));
    EXPECT_THAT(win(1, 1), ElementsAre(1, 3, 2, 1));
    EXPECT_THAT(win(2, 1), ElementsAre(2, 1, 0, 0));
    EXPECT_THAT(win(1, 0), ElementsAre(2, 1, 0, 0));
}

TEST_F(Campaign, ATalkIsKeptOnceItHasLines) {
    table("talk.csv", {"content"});
    // A table without lines is not remembered, so the one written next is still read. Once lines
    // are found they stay, and the pointer must remain the same.
    EXPECT_EQ(config.getTalkConfigs("talk.csv"), nullptr);
    table("talk.csv", {"content,leftClr", "hello,255||9", "bye,"});
    const auto* lines = config.getTalkConfigs("talk.csv");
    table("talk.csv", {"content", "changed"});
    ASSERT_EQ(config.getTalkConfigs("talk.csv"), lines);
    ASSERT_EQ(lines->size(), 2u);
    // The part left out between the bars becomes 0.
    EXPECT_THAT(lines->front()->leftClr, ElementsAre(255, 0, 9));
    EXPECT_EQ(lines->back()->content, "bye");
}

using ChapterList = ConfigTest;

// Uses the bare fixture, as the Campaign constructor would load chapters of its own. The row
// without a path still takes number 2, which leaves 3 for C.
TEST_F(ChapterList, ARowWithoutAPathKeepsItsNumber) {
    table("level/levelInfo.csv", {"path,title", "a.csv,A", ",B", "c.csv,C"});
    config.loadAllConfig();
    std::string title;
    config.getBigLevelTitle(3, title);
    EXPECT_EQ(title, "C");
    EXPECT_NE(config.getLevelAttributeCfg(1), nullptr);
    EXPECT_EQ(config.getLevelAttributeCfg(3), nullptr);
}

}  // namespace
}  // namespace lanehold

/*
 * Checks how the profile opens stages and difficulties, picks the next level, numbers levels and
 * merges repeated results. The tests work on the shared profile in memory, with the small campaign
 * of the base fixture. The methods under test read the level from battleLevel instead of taking it
 * as an argument, so the helpers set it before each call.
 */
#include <array>

#include "ProfileTest.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using Three = std::array<int, 3>;

// Levels are compared as arrays of three numbers, so one failed check shows the whole state.
class PlayerInfoTest : public ProfileTest {
protected:
    /// Of the stages 1-1, 1-2 and 2-1.
    Three openDifficulties() const {
        // A stage that is still closed gives -1, an open one its highest open difficulty from 0
        // up.
        return {profile.maxDifInLevel(1, 1), profile.maxDifInLevel(1, 2), profile.maxDifInLevel(2, 1)};
    }

    Three nextAfter(int big, int small, int dif) {
        profile.battleLevel->set(big, small, dif);
        profile.calNextLevel();
        return {profile.battleLevel->bigLevel, profile.battleLevel->smallLevel, profile.battleLevel->levelDifficulty};
    }
};

TEST_F(PlayerInfoTest, EachWinOpensTheNextDifficultyAndAnEasyOneTheNextStage) {
    EXPECT_EQ(openDifficulties(), (Three{0, -1, -1}));
    // The wins build on each other. Winning 1-1 at easy opens its normal and 1-2 at easy; winning
    // it at normal opens hard but nothing more of 1-2. The repeated easy win must not lower the 2
    // already reached.
    const std::pair<Three, Three> winsAndOpenings[] = {
        {{1, 1, 0}, {1, 0, -1}}, {{1, 1, 1}, {2, 0, -1}}, {{1, 1, 2}, {2, 0, -1}},
        {{1, 1, 0}, {2, 0, -1}}, {{1, 2, 0}, {2, 1, 0}},  {{2, 1, 0}, {2, 1, 1}},
    };
    for (const auto& [level, open] : winsAndOpenings) {
        win(level[0], level[1], level[2]);
        EXPECT_EQ(openDifficulties(), open) << testing::PrintToString(level);
    }
    // Six wins in two chapters leave one progress entry for each chapter, not one for each win.
    EXPECT_EQ(profile.playerGameProgress.size(), 2u);
}

TEST_F(PlayerInfoTest, AStageOpensFirstAtEasyAndAChapterAtItsFirstStage) {
    // All three calls are refused: two ask for normal before easy is open, and the third enters
    // chapter 2 at its second stage.
    profile.unLockSmallLevel(1, 2, 1);
    profile.unLockSmallLevel(2, 1, 1);
    profile.unLockSmallLevel(2, 2, 0);
    EXPECT_EQ(openDifficulties(), (Three{0, -1, -1}));
    EXPECT_TRUE(profile.isLockSmallLevel(2, 2));
}

TEST_F(PlayerInfoTest, TheNextLevelIsTheHardestOpenOneUpToTheCurrentDifficulty) {
    // Nothing has been won, so 1-2 is closed: the level stays where it was and the log says so.
    EXPECT_EQ(nextAfter(1, 1, 0), (Three{1, 1, 0}));
    EXPECT_TRUE(log.has("unlock level error!!!!!"));

    win(1, 1, 0);
    // Stage 1-2 is open at easy only, so coming from normal falls back to difficulty 0. Once it is
    // won, normal is open and kept.
    EXPECT_EQ(nextAfter(1, 1, 1), (Three{1, 2, 0}));
    win(1, 2, 0);
    EXPECT_EQ(nextAfter(1, 1, 1), (Three{1, 2, 1}));
    EXPECT_EQ(nextAfter(1, 1, 0), (Three{1, 2, 0}));
    // After the last stage of a chapter comes the first of the next one; after the last of the
    // campaign the level stays.
    EXPECT_EQ(nextAfter(1, 2, 1), (Three{2, 1, 0}));
    EXPECT_EQ(nextAfter(2, 1, 0), (Three{2, 1, 0}));
}

TEST_F(PlayerInfoTest, NumbersTheLevelsAcrossChapters) {
    // 3-4 is number 17, so 13 stages come before chapter 3. The test campaign has three stages in
    // all, so these numbers do not come from its tables. Chapters 0 and 7 are out of range and
    // give 0.
    for (const auto& [big, small, number] : {Three{1, 1, 1}, {3, 4, 17}, {6, 2, 47}, {7, 2, 0}, {0, 2, 0}}) {
        profile.battleLevel->set(big, small, 0);
        EXPECT_EQ(profile.getOnBattleLevel(), number);
    }
}

TEST_F(PlayerInfoTest, AResultKeepsItsBestStarsAndEveryItem) {
    bool isNew = false;
    profile.calStarCollection({"ring"}, 2, 1, 2, 3, isNew);
    EXPECT_TRUE(isNew);
    const StarCollectionData& result = *profile.findResult(1, 1, 0);

    isNew = false;
    // One star is fewer than the two on record, so the nines are ignored, but the crown is still
    // added and the ring is not doubled.
    profile.calStarCollection({"crown", "ring"}, 1, 9, 9, 9, isNew);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(result.starNum, 2);
    EXPECT_EQ(result.thirdStarPro, 3);
    EXPECT_THAT(result.collection, ElementsAre("ring", "crown"));

    // An equal number of stars does replace the progress values, and an empty item list removes
    // nothing.
    profile.calStarCollection({}, 2, 4, 5, 6, isNew);
    EXPECT_EQ((Three{result.firstStarPro, result.secondStarPro, result.thirdStarPro}), (Three{4, 5, 6}));
}

}  // namespace
}  // namespace lanehold

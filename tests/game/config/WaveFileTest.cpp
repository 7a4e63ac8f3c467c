/*
 * Feeds small wave tables through the level config loader and checks what comes out. Rows go in as
 * text, load() writes them under a fresh name and reads them back, and outline() flattens the
 * result to a string that expectOutline() compares along with the error log. The later tests look
 * at single fields and at the random choice of an enemy instead.
 */
#include "ConfigTest.h"
#include "game/config/LevelConfig.h"

namespace lanehold {
namespace {

class WaveFile : public ConfigTest {
protected:
    // The counter gives each call its own path, such as waves1.csv and then waves2.csv, so one
    // test can load several tables side by side.
    const LevelConfig& load(std::initializer_list<std::string_view> lines) {
        const std::string path = "waves" + std::to_string(++files_) + ".csv";
        table(path, lines);
        config.loadLevelConfig(path);
        return *config.getLevelConfig(path);
    }

    /// Such as "1[AB][C]2[D]".
    static std::string outline(const LevelConfig& file) {
        std::string text;
        for (const auto& [number, wave] : file.waves) {
            text += std::to_string(number);
            for (const auto& batch : wave->batches) {
                text += '[';
                for (const auto& enemy : batch.enemies) text += enemy.name;
                text += ']';
            }
        }
        return text;
    }

    // The log is cleared first, so isReported speaks of this table alone and not of an earlier one
    // in the same test.
    void expectOutline(std::string_view rows, std::string_view expected, bool isReported) {
        log.clear();
        EXPECT_EQ(outline(load({"waveNum,batchNum,enemy.name", rows})), expected) << rows;
        EXPECT_EQ(log.has("read level config error:"), isReported) << rows;
    }

private:
    int files_ = 0;
};

TEST_F(WaveFile, EmptyNumbersContinueTheWaveAndTheBatch) {
    expectOutline("1,1,A\n,,B\n,2,C\n2,1,D", "1[AB][C]2[D]", false);
    // Naming wave 1 again after wave 2 starts it afresh: A and B are gone and D alone is left.
    expectOutline("1,1,A\n1,1,B\n2,1,C\n1,1,D", "1[D]2[C]", false);
    // A row with nothing in it ends the reading quietly, so wave 2 is not reached.
    expectOutline("1,1,A\n,,\n2,1,B", "1[A]", false);
}

TEST_F(WaveFile, MalformedRowsAreReported) {
    // A new wave needs a batch number. Without one reading stops there, and wave 3 is lost too.
    expectOutline("1,1,A\n2,,B\n3,1,C", "1[A]", true);
    expectOutline("1,1,A\n,2,\n,3,B", "1[A][B]", true);
    expectOutline("1,1,\n2,1,A", "2[A]", true);
    // A has no open batch to join and is dropped, yet the wave still takes batch 2.
    expectOutline("1,1,\n,,A\n,2,B\n2,1,C", "1[B]2[C]", true);
}

TEST_F(WaveFile, AWaveStartsOnTheEnemySideUnlessToldOtherwise) {
    const LevelConfig& file =
        load({"waveNum,batchNum,enemy.name,waveBornPos,waveTeam,nextWave", "1,1,A,,,", "2,1,A,0,0,5||7"});
    // An empty cell takes the default of 1, while a written 0, as in wave 2, stays 0.
    EXPECT_EQ(file.getWave(1)->waveBornPos, 1);
    EXPECT_EQ(file.getWave(1)->waveTeam, TT_Enemy);
    EXPECT_EQ(file.getWave(1)->bWaitLastWaveDead, 0);
    EXPECT_EQ(file.getWave(1)->batches[0].enemies[0].hitFlySpeedScale, 0);
    EXPECT_EQ(file.getWave(2)->waveBornPos, 0);
    EXPECT_EQ(file.getWave(2)->waveTeam, TT_Player);
    EXPECT_THAT(file.getWave(2)->nextWave, ElementsAre(5, 0, 7));
}

TEST_F(WaveFile, EnemiesAreDrawnByTheirWholeWeight) {
    // Weights lose their fraction: 1, 0 and 3.9 count as 1, 0 and 3, so A gets a quarter of 4000
    // draws. The margin of 100 is over three standard deviations (about 27 each). The 0.5 of batch
    // 2 becomes 0, which leaves nothing to draw.
    const LevelConfig& file =
        load({"waveNum,batchNum,enemy.name,enemy.num", "1,1,A,1", ",,B,0", ",,C,3.9", ",2,D,0.5"});
    const auto& batches = file.getWave(1)->batches;
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[batches[0].getRandomEnemy()->name];
    EXPECT_NEAR(drawn["A"], 1000, 100);
    EXPECT_EQ(drawn["B"], 0);
    EXPECT_EQ(batches[1].getRandomEnemy(), nullptr);
}

}  // namespace
}  // namespace lanehold

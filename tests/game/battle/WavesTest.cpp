/*
 * Checks when waves send their units and where the units appear. The WaveCursor tests run
 * LevelController on a hand-built config without a scene: initDynamic() places the cursor,
 * isNpcNeedCreate() says whether a unit is due, and waitNextNpc() moves on after it was sent. The
 * Waves tests feed wave tables to a whole battle, and the last test checks the slot machine's
 * prizes.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/battle/LevelController.h"
#include "game/battle/SlotPrize.h"
#include "game/monsters/Monster.h"
#include "game/profile/PlayerInfo.h"
#include "game/support/BattleTest.h"

namespace lanehold {
namespace {

using testing::ElementsAre;

class WaveCursor : public testing::Test {
protected:
    // The configs are autoreleased, and a plain test has no frame loop to free them.
    ~WaveCursor() override { drainAutoreleasePool(); }

    LevelConfig::WaveConfig& addWave(int number) {
        auto& wave = file->waves[number] = LevelConfig::WaveConfig::create();
        wave->waveNum = number;
        return *wave;
    }

    static void addBatch(LevelConfig::WaveConfig& wave, float wait, int count, float interval) {
        LevelConfig::BatchConfig& batch = wave.batches.emplace_back();
        batch.waitTime = wait;
        batch.enemyNum = count;
        batch.interval = interval;
    }

    // Also refreshes newWave and newBatch, so those are to be read right after this call.
    bool isDue(float now) { return LevelController::isNpcNeedCreate(now, cursor, file, newWave, newBatch); }

    LevelConfig* file = LevelConfig::create();
    WaveDynamic cursor;
    bool newWave = false;
    bool newBatch = false;
};

TEST_F(WaveCursor, TimesEachUnitFromTheOneBeforeAndAnnouncesEachWaveOnce) {
    LevelConfig::WaveConfig& first = addWave(1);
    addBatch(first, 2, 3, 0.5f);
    addBatch(first, 1, 1, 9);
    addBatch(addWave(2), 3, 1, 9);

    std::vector<float> sent;
    std::vector<float> announced;
    LevelController::initDynamic(10, cursor, file, 1);
    for (float now = 10; now < 40; now += 0.25f) {
        if (!isDue(now)) continue;
        sent.push_back(now);
        if (newWave) announced.push_back(now);
        LevelController::waitNextNpc(now, cursor, file);
    }
    // A unit is due strictly after its time, and the next delay counts from when it was really
    // sent. From 10 the first wait of 2 gives 12.25, as 12 itself is too early; 12.25 + 0.5 is
    // caught at 13, then 13.75. The next batch waits 1, giving 15, and wave 2 waits 3, giving
    // 18.25.
    EXPECT_THAT(sent, ElementsAre(12.25f, 13, 13.75f, 15, 18.25f));
    EXPECT_THAT(announced, ElementsAre(12.25f, 18.25f));
    EXPECT_FALSE(cursor.active);
}

TEST_F(WaveCursor, BranchesToEveryListedWaveAndNoOther) {
    for (int number : {2, 4, 7}) addBatch(addWave(number), 0, 1, 0);
    addBatch(addWave(1), 0, 1, 0);
    // Wave 2 would follow by number but is not listed, so it must not turn up. The choice varies
    // between rounds, and forty of them make it very unlikely to miss a listed wave.
    file->waves[1]->nextWave = {4, 7};

    std::set<int> reached;
    for (int round = 0; round < 40; ++round) {
        LevelController::initDynamic(0, cursor, file, 1);
        LevelController::waitNextNpc(1, cursor, file);
        reached.insert(cursor.curWave);
    }
    EXPECT_THAT(reached, ElementsAre(4, 7));
}

TEST_F(WaveCursor, PutsAUnitOffWithoutLosingIt) {
    addBatch(addWave(1), 1, 1, 4);
    LevelController::initDynamic(0, cursor, file, 1);
    // The new time is 2 plus the batch's interval of 4, not its first wait of 1. At exactly 6 the
    // unit is not due yet; just after, it is.
    LevelController::resetNextTime(2, cursor, file);
    EXPECT_FALSE(isDue(6));
    EXPECT_TRUE(isDue(6.1f));
}

TEST_F(WaveCursor, IsInactiveWithoutItsFileWaveOrBatch) {
    addWave(1);
    // No file, a wave without batches, and a wave number the file lacks. Advancing such a cursor
    // has to be harmless, even with a null file.
    for (auto [config, wave] : {std::pair<LevelConfig*, int>{nullptr, 1}, {file, 1}, {file, 5}}) {
        LevelController::initDynamic(0, cursor, config, wave);
        EXPECT_FALSE(cursor.active);
        EXPECT_FALSE(LevelController::waitNextNpc(1, cursor, config));
    }
}

using Waves = BattleTest;

TEST_F(Waves, PlaceEachTeamOnItsRowAndSkipWhatCannotBeMade) {
    writeWaves(
        {"1,-1,1,1,1,0,1,0,post", "2,-1,1,1,1,0,2,0,nobody", "3,-1,7,1,1,0,1,0,post", "4,-1,0,0.2,1,0,1,0,hero"});
    start();
    run(0.5f);

    // Wave 2 names an unknown monster and wave 3 an unknown team. Both are skipped without holding
    // up wave 4, so the hero is the second unit.
    ASSERT_EQ(units().size(), 2u);
    const Monster* enemy = units()[0];
    EXPECT_TRUE(isNear(enemy->getPosition(), {1700, 128 + 76.8f * enemy->getWalkHeight()}));
    EXPECT_EQ(enemy->getDirection(), -1);
    const Monster* hero = units()[1];
    EXPECT_FLOAT_EQ(hero->getPositionX(), 500);
    EXPECT_EQ(hero->getState(), MonsterState::HeroStand);
    EXPECT_TRUE(log.has("wave 3 is of unknown team 7"));
}

TEST_F(Waves, AWaitingWaveStartsItsTimerWhenTheLastAwaitedUnitDies) {
    // The second column of wave 2 names the wave it waits for.
    writeWaves({"1,-1,1,1,1,0,2,0,post", "2,1,1,1,1,1,1,0,post"});
    start();
    run(0.2f);
    // One of the two awaited units is still alive, so three seconds pass without starting wave 2's
    // timer of one second.
    units()[0]->setHealth(0);
    run(3);
    EXPECT_EQ(road().getAliveWaveMonsterNum(1), 1);
    EXPECT_EQ(road().getAliveWaveMonsterNum(2), 0);

    // The last unit in the list is still the survivor of wave 1. After its death 0.9 s is too
    // short for wave 2, and 1.1 s is enough.
    units().back()->setHealth(0);
    run(0.9f);
    EXPECT_EQ(road().getAliveWaveMonsterNum(2), 0);
    run(0.2f);
    EXPECT_EQ(road().getAliveWaveMonsterNum(2), 1);
}

TEST_F(Waves, ABatchTalkPansAndFreezesOnceAndOnlyBeforeTheFirstWin) {
    writeWaves({"1,-1,1,1,1,1,3,0.1,post,talk/hello.csv,0.5"});
    start();
    runUntil(LS_Pause);
    // The 0.5 at the end of the row is the share of the 960 pixels of scroll, which gives -480.
    EXPECT_FLOAT_EQ(road().getPositionX(), -480);
    EXPECT_EQ(levelScene().getSceneState(), SceneState::Stopped);

    levelScene().resumeGame();
    run(1);
    EXPECT_TRUE(battle().isInGame());
    EXPECT_EQ(units().size(), 3u);

    // With the stage recorded as won, the restarted battle runs three seconds and sends its three
    // units without stopping for the talk.
    PlayerInfo::shared()->unLockSmallLevel(1, kPlainStage, 0);
    PlayerInfo::shared()->unLockSmallLevel(1, kPlainStage, 1);
    levelScene().reStartGame();
    run(3);
    EXPECT_EQ(units().size(), 3u);
}

TEST(SlotPrize, PaysJackpotsPairsAndSingles) {
    EXPECT_EQ(slotPrize({5, 5, 5}, true), std::vector<int>(9, 5));
    // Three alike pay nine units with the flag set and three without. A pair pays four of its kind
    // and then the odd one, whichever reel that is on. A spin without three reels pays nothing.
    EXPECT_THAT(slotPrize({5, 5, 5}, false), ElementsAre(5, 5, 5));
    EXPECT_THAT(slotPrize({2, 2, 7}, false), ElementsAre(2, 2, 2, 2, 7));
    EXPECT_THAT(slotPrize({2, 7, 2}, false), ElementsAre(2, 2, 2, 2, 7));
    EXPECT_THAT(slotPrize({7, 2, 2}, false), ElementsAre(2, 2, 2, 2, 7));
    EXPECT_THAT(slotPrize({3, 1, 2}, false), ElementsAre(3, 1, 2));
    EXPECT_THAT(slotPrize({3}, true), ElementsAre());
}

}  // namespace
}  // namespace lanehold

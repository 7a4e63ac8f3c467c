/*
 * Drives battles through the shared level hub and checks who wins, what each goal counts, how the
 * resource moves and what reaches the saved profile. A test edits the level row or the end
 * condition, calls start() to bind and reset the level, feeds in events and time, then asks
 * outcome() or finish(). The hub, its battle data and the star controller are shared objects, so a
 * further battle within a test needs another start(). What was saved is checked on a second
 * PlayerInfo that loads it back.
 */
#include <tuple>

#include "ProfileTest.h"
#include "game/config/ConfigManager.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold {
namespace {

using testing::ElementsAre;

// The hub takes a side as a bool, so !won names the side that has to fall, and a loop can run over
// both sides.
constexpr bool kPlayer = true;
constexpr bool kEnemy = false;

/// A battle on a level that pays 33 gems, with 20 of at most 100 resource and 3 more a second.
/// Its stars are for a kill, for spending less than 10, and for a condition that does not exist.
class BattleData : public ProfileTest {
protected:
    BattleData() {
        // The load has to precede any save: without it finish() would write nothing for a test to
        // read back.
        profile.loadData();
        row.starCondition = {"kill", "thrifty", "unknown", 33};
        start();
    }

    // row and end are bound by address, so a test changes them first and then calls this to begin
    // a battle under the new terms. The clock goes back to 0 together with the battle's own start
    // time.
    void start() {
        hub.bindLevel(
            {.row = &row, .dropOuts = ConfigManager::shared()->getProductCfg("level/items.csv"), .endCondition = &end});
        hub.initLevel();
        data.initResourceData(100, 3, 20);
        data.startLevel(clock = 0);
    }

    // The hub gets both the step and the new total, so the clock is advanced inside the call to
    // keep the two in agreement.
    void pass(float seconds) { hub.tick(seconds, clock += seconds); }
    std::string outcome() { return !hub.isLevelEnd() ? "open" : hub.isLevelWin() ? "won" : "lost"; }

    /// Returns the reward.
    int finish(bool won) {
        // A win is made by putting the enemy's health below zero, a loss by doing so to the
        // player's. The stars are counted before the save, which stores their number, and the
        // reward is read last.
        hub.setCurHealth(!won, -1);
        EXPECT_TRUE(hub.isLevelEnd());
        stars.calStarNum();
        hub.savePlayerBattleData();
        return hub.getStarAddDiamondNum();
    }

    // hub has to stay declared above data: members are initialised in order of declaration, and
    // data is reached through hub.
    BattleLevelDataManager& hub = *BattleLevelDataManager::shared();
    PlayerBattleData& data = *hub.getPlayerBattleData();
    StarEvaluationDataController& stars = *StarEvaluationDataController::shared();
    LevelAttributeItem row;
    GameEndCondition end;
    float clock = 0;
};

TEST_F(BattleData, ACampFallsBelowZeroAndThePlayersFirst) {
    // Each row holds the maximum health, the player's and the enemy's current health, and the
    // result. Zero health still stands and -1 has fallen. When both have fallen the player loses,
    // and with a negative maximum a side cannot fall at all, so -5 against -5 stays open.
    const std::tuple<int, int, int, const char*> cases[] = {
        {200, 0, 0, "open"}, {200, -1, 50, "lost"}, {200, 50, -1, "won"}, {200, -1, -1, "lost"}, {-1, -5, -5, "open"},
    };
    for (const auto& [maximum, ours, theirs, expected] : cases) {
        start();
        for (const bool side : {kPlayer, kEnemy}) {
            hub.setHealth(side, maximum);
            hub.setCurHealth(side, side == kPlayer ? ours : theirs);
        }
        EXPECT_EQ(outcome(), expected) << ours << " against " << theirs;
    }
}

TEST_F(BattleData, TimeDecidesOnceItIsBelowZeroAndBeforeHealth) {
    // The end condition still has its default time here, under which even 1000 seconds end
    // nothing.
    pass(1000);
    EXPECT_EQ(outcome(), "open");

    end.remainTime = 60;
    for (const bool timeWins : {true, false}) {
        end.timeResult = timeWins;
        start();
        // Exactly 60 of 60 seconds leaves zero, which is not yet below zero. The next hundredth of
        // a second ends the battle.
        pass(60);
        EXPECT_EQ(outcome(), "open");
        pass(0.01f);
        // Fells the side whose fall would give the opposite result: if time wins, the player's
        // camp falls as well, and the battle must still count as won.
        hub.setCurHealth(timeWins, -1);
        EXPECT_EQ(outcome(), timeWins ? "won" : "lost");
    }
}

TEST_F(BattleData, EachGoalCountsOnlyItsOwnEvents) {
    end.beCountEnd = true;
    end.ourCountNum = 2;
    // One list serves kills and items alike: of orc, rat, orc two kills count, and of ring, crown
    // one item.
    end.ourCountTarget = {"orc", "ring"};
    const std::pair<GameCountType, int> cases[] = {
        {GCT_None, 0},         {GCT_Kills, 2}, {GCT_Buildings, 0},    {GCT_ResourceGathered, 7},
        {GCT_ResourceHeld, 0}, {GCT_Items, 1}, {GCT_StrongPoints, 4},
    };
    for (const auto& [goal, progress] : cases) {
        end.ourCountType = goal;
        start();
        for (const char* victim : {"orc", "rat", "orc"}) hub.addKillNum(victim, kPlayer);
        for (const char* item : {"ring", "crown"}) hub.addCollectionItem(item);
        // This kill belongs to the enemy, so the player's progress must stay at 2 and not become
        // 3.
        hub.addKillNum("orc", kEnemy);
        // Gathered resource is counted in whole units, so 7.9 gives 7. The resource that grows
        // during the five seconds below adds nothing to it.
        hub.addBattleResource(7.9f);
        hub.addOccupyScore(4, kPlayer);
        pass(5);
        EXPECT_EQ(hub.getCountData(kPlayer).getGamePro(), progress) << goal;
        // The goal is 2, so kills (2), gathered resource (7) and strong points (4) win, while one
        // item leaves the battle open.
        EXPECT_EQ(outcome(), progress >= 2 ? "won" : "open") << goal;
    }
}

TEST_F(BattleData, GoalsEndABattleOnlyWhenAskedToAndThePlayersFirst) {
    end.ourCountType = end.enemyCountType = GCT_Kills;
    end.enemyCountNum = 1;
    // Each side has one kill when the outcome is asked, and the enemy needs one. With a goal of 1
    // both have succeeded and the player wins; with 2 only the enemy has. A goal of 0 does not
    // count as reached, so the enemy wins there too.
    const std::tuple<bool, int, const char*> cases[] = {
        {false, 1, "open"}, {true, 1, "won"}, {true, 2, "lost"}, {true, 0, "lost"}};
    for (const auto& [goalsEnd, ourGoal, expected] : cases) {
        end.beCountEnd = goalsEnd;
        end.ourCountNum = ourGoal;
        start();
        for (const bool side : {kPlayer, kEnemy}) hub.addKillNum("orc", side);
        EXPECT_EQ(outcome(), expected);
    }
}

TEST_F(BattleData, AForcedWinOutlastsTheBattle) {
    // Set before start() to show that beginning a new battle does not clear the flag, which then
    // overrides the fall of the player's camp.
    hub.getGameResultManager()->setForceWinGame(true);
    start();
    hub.setCurHealth(kPlayer, -1);
    EXPECT_EQ(outcome(), "won");
}

TEST_F(BattleData, AContinueRefillsTheResourceAndUndoesWhatLostTheBattle) {
    end.remainTime = 10;
    end.beCountEnd = true;
    end.enemyCountType = GCT_Kills;
    end.enemyCountNum = 1;
    // Four of ten seconds pass before the loss. Where time wins for the player, the 6 seconds left
    // are kept; where time would lose the battle, a continue gives back all 10.
    for (const auto& [timeWins, remaining] : {std::pair{true, 6.0f}, {false, 10.0f}}) {
        end.timeResult = timeWins;
        start();
        pass(4);
        hub.addKillNum("spear", kEnemy);
        EXPECT_EQ(outcome(), "lost");

        hub.payContinueGame();
        EXPECT_EQ(outcome(), "open");
        EXPECT_EQ(hub.getGameResultManager()->getRemainTime(), remaining);
        // The refill is gradual, so it needs a moment to get from 32 (20 and four seconds at 3) up
        // to the limit of 100.
        pass(0.6f);
        EXPECT_EQ(data.getBattleRes(), 100);
    }
}

TEST_F(BattleData, TheResourceGrowsWithTheClockAndStaysWithinItsLimits) {
    std::vector<int> amounts;
    for (int frame = 0; frame < 4; ++frame) {
        pass(0.1f);
        amounts.push_back(data.getBattleRes());
    }
    // The amount is kept with its fraction and read as a whole number: 20.3, 20.6 and 20.9 all
    // read 20, and 21.2 reads 21.
    EXPECT_THAT(amounts, ElementsAre(20, 20, 20, 21));
    data.addBattleResource(-50);
    EXPECT_EQ(data.getBattleRes(), 0);
    // 100 seconds would bring 300, but the limit holds the amount at 100.
    pass(100);
    EXPECT_EQ(data.getBattleRes(), 100);

    data.calBattleResourceFillUp();
    // Asking for a fill-up at the limit leaves it available, in contrast to the false seen below
    // while a free period runs.
    EXPECT_TRUE(data.canFillUpRes());
}

TEST_F(BattleData, SpendingIsFreeButCountedDuringAFillUpAndTheFreePeriodAfterIt) {
    data.fillUpNotCostRes();
    // After a quarter of a second the amount is halfway from 20 to 100, so a fill-up takes half a
    // second.
    pass(0.25f);
    EXPECT_EQ(data.getBattleRes(), 60);
    pass(0.5f);
    // The amount stays at 100, yet the 4 are remembered as spent for the star that limits
    // spending.
    data.addBattleResource(-4);
    EXPECT_EQ(data.getBattleRes(), 100);

    data.setBattleResource(50);
    // Steps up to 42.75 seconds after the fill-up began, still within the free period, and then to
    // 43.25, just past it.
    pass(42);
    hub.addBattleResource(5);
    EXPECT_FALSE(data.canFillUpRes());
    pass(0.5f);
    EXPECT_TRUE(data.canFillUpRes());
    pass(1);
    // 53 is the 50 set above and one second at 3; neither the long free period nor the 5 passed to
    // the hub shows in it.
    EXPECT_EQ(data.getBattleRes(), 53) << "the time of the free period is not paid afterwards";

    data.calBattleResourceFillUp();
    data.addBattleResource(-3);
    EXPECT_EQ(data.getBattleRes(), 53);
    // The 4 and the 3 that cost nothing add up to 7. The index counts from 0, so 1 is the second
    // star.
    EXPECT_EQ(stars.getCurProgress(1), 7);
}

TEST_F(BattleData, AWinIsSavedAndTheFirstPaysMore) {
    const auto winWithTwoStars = [&] {
        start();
        // One kill meets the first star's goal of 1, and spending 9 stays below the second star's
        // 10. The third condition is unknown and gives nothing.
        stars.addKillEnemy("orc", "", "spear", false);
        data.addBattleResource(-9);
        for (const char* item : {"ring", "coin", "crown"}) hub.addCollectionItem(item);
        return finish(true);
    };
    // Two stars scale the 33 gems by 1.5, and a first win adds three times 33: 49.5 and 99 make
    // 148 in whole gems. A repeated win pays 49.
    EXPECT_EQ(winWithTwoStars(), 148);
    std::vector<std::string> newTraps;
    hub.getUnlockNewTrap(newTraps);
    EXPECT_THAT(newTraps, ElementsAre("tower"));

    PlayerInfo saved;
    saved.loadData();
    EXPECT_EQ(saved.maxDifInLevel(1, 2), 0);
    const StarCollectionData* result = saved.findResult(1, 1, 0);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->starNum, 2);
    EXPECT_EQ(result->secondStarPro, 9);
    // The coin is left out because the items table does not mark it as a collection item.
    EXPECT_THAT(result->collection, ElementsAre("crown", "ring"));

    EXPECT_EQ(winWithTwoStars(), 49);
    profile.goodsService = PI_DiamondMultiple;
    // The table says 2.5, but the multiple counts as 2 and applies to the whole gems: 49 becomes
    // 98.
    EXPECT_EQ(winWithTwoStars(), 98);
}

TEST_F(BattleData, ALossSavesOnlyItsStatisticsWhichMayStillUnlock) {
    // Two kills and 40 damage under number 3 are what the oneKill condition looks at, and that
    // condition guards the first level of the bow.
    data.addKillCarrer(3);
    data.addHurtCarrer(3, 40);
    data.addKillCarrer(3);
    hub.addCollectionItem("ring");
    EXPECT_EQ(finish(false), 0);

    std::vector<std::string> newMonsters;
    hub.getUnlockNewMonster(newMonsters);
    EXPECT_THAT(newMonsters, ElementsAre("bow"));
    PlayerInfo saved;
    saved.loadData();
    EXPECT_EQ(saved.getKillCarrerNum(0, 3), 2);
    EXPECT_EQ(saved.getHurtCarrerNum(0, 3), 40);
    // Neither the ring nor any star is recorded, since a lost level gets no result, and the next
    // stage stays closed.
    EXPECT_FALSE(saved.findResult(1, 1, 0));
    EXPECT_TRUE(saved.isLockSmallLevel(1, 2));
}

TEST_F(BattleData, AnUnknownStarIdDoesNotInheritTheLastBattlesCondition) {
    // The fixture has already begun a battle with real conditions, so a leftover from it would
    // give a star for the kill or for the progress set below.
    row.starCondition = {"unknown", "unknown", "unknown", 33};
    start();
    stars.addKillEnemy("orc", "", "spear", false);
    stars.setLastProgressFromConsole(2, 5);
    stars.setLastProgressFromConsole(3, 5);
    EXPECT_EQ(finish(true), 0);
    EXPECT_EQ(stars.getStarNum(), 0);
}

}  // namespace
}  // namespace lanehold

/*
 * Checks when a level's trigger rules send their extra wave. Each test writes trigger and action
 * tables, starts the battle, and then either plays on or reports single events to
 * LevelActionController. The item is judged by its firing count or by the number of units on the
 * field. The tables must be written before start(), and the action under test comes first, because
 * firings() looks at item 0.
 */
#include <gmock/gmock.h>

#include "game/battle/InputCommand.h"
#include "game/battle/LevelAction.h"
#include "game/battle/LevelActionController.h"
#include "game/monsters/Monster.h"
#include "game/support/BattleTest.h"

namespace lanehold {
namespace {

class LevelActions : public BattleTest {
protected:
    /// Rows of: trigger, limit, cooldown. Each sends wave 9, one standing enemy.
    void startWith(const std::vector<std::string>& actions) {
        writeTable("level/trigger.csv",
                   "name,timeLine.bEnable,timeLine.timeToActive,payContinueGame.bEnable,foundation.bEnable,"
                   "foundation.health,foundation.team,range.bEnable,range.leftRange,range.rightRange,range.enterNum,"
                   "range.containNum,range.team,range.career",
                   {"time,1,2", "continue,,,1", "hurt,,,,1,0.5,1", "third,,,,,,,1,0.25,0.5,3,99,0,2",
                    "crowd,,,,,,,1,0.25,0.5,0,2,0,0"},
                   3);
        // The prefix ties each action to the same level and to wave 9; the test supplies the
        // trigger name, limit and cooldown.
        std::vector<std::string> rows;
        for (const std::string& action : actions) rows.push_back("1,3,0,9," + action);
        writeTable("level/action.csv", "bigLevel,smallLevel,difficulty,wave,trigger,maxNum,cooldownTime", rows);
        writeWaves({"9,-1,1,1,1,0,1,0,post"});
        start();
    }

    LevelAction* actions() { return battle().getLevelAction(); }

    /// How often the first item has fired, after a frame in which it could.
    int firings() {
        // Events are only noted when reported; the item fires in the frame that follows.
        step();
        return actions()->getItem(0)->getActiveNum();
    }
};

TEST_F(LevelActions, ATimeTriggerRepeatsAfterEachCooldownUpToItsLimit) {
    startWith({"time,3,1", "time,0,0", ",1,0", "unheard,1,0"});
    // The rows without a usable trigger are logged and dropped. The one with limit 0 stays as an
    // item but never sends anything.
    EXPECT_EQ(actions()->getItemNum(), 2);
    EXPECT_TRUE(log.has("trigger name is empty"));
    EXPECT_TRUE(log.has("can not find trigger:unheard"));

    // The trigger is due at 2 s and again after each cooldown of 1 s: one unit by 2.2, two by 3.2.
    // The limit of 3 holds the count from then on, even at 9 s.
    for (auto [clock, sent] : {std::pair{1.9f, 0u}, {2.2f, 1u}, {2.9f, 1u}, {3.2f, 2u}, {9.0f, 3u}}) {
        runToClock(clock);
        EXPECT_EQ(units().size(), sent) << "at " << clock;
    }
}

TEST_F(LevelActions, OnlyTheHitThatCrossesTheThresholdCounts) {
    startWith({"hurt,-1,0"});
    struct Hit {
        int before, after;
        TeamType team;
        int firings;
    };
    // The threshold is 0.5 of 100 health. Falling to exactly 50 isn't enough, going from 50 to 49
    // is, and a hit that starts below it no longer counts. The count is cumulative, so the last
    // row expects 2.
    for (Hit hit : {Hit{60, 50, TT_Enemy, 0},
                    {60, 49, TT_Player, 0},
                    {50, 49, TT_Enemy, 1},
                    {49, 40, TT_Enemy, 1},
                    {70, 0, TT_Enemy, 2}}) {
        LevelActionController::onDecFoundationHealth(battle().getCurTime(), actions(), hit.before, hit.after, 100,
                                                     hit.team);
        EXPECT_EQ(firings(), hit.firings) << hit.before << " to " << hit.after;
    }
}

TEST_F(LevelActions, TheThirdMatchingEntryFiresAndTheFourthDoesNot) {
    startWith({"third,-1,0"});
    // Entries add up over the rows. Going from 470 over 480 to 481 makes one entry, 481 to 500 is
    // already inside, and stepping back from 960 to 959 makes the second. Rows with the wrong team
    // or career don't count, so the first matching 470 to 500 is the third.
    struct Move {
        float from, to;
        TeamType team;
        int career;
        int firings;
    };
    // The stretch runs from 480 to 960.
    for (Move move : {Move{470, 480, TT_Player, 2, 0},
                      {480, 481, TT_Player, 2, 0},
                      {481, 500, TT_Player, 2, 0},
                      {470, 500, TT_Enemy, 2, 0},
                      {470, 500, TT_Player, 1, 0},
                      {960, 959, TT_Player, 2, 0},
                      {470, 500, TT_Player, 2, 1},
                      {470, 500, TT_Player, 2, 1}}) {
        LevelActionController::onMonsterMove(battle().getCurTime(), actions(), move.from, move.to, &road(), move.team,
                                             move.career);
        EXPECT_EQ(firings(), move.firings) << move.from << " to " << move.to;
    }
}

TEST_F(LevelActions, AStretchFiresWhenEnoughUnitsHaveWalkedIn) {
    startWith({"crowd,-1,0"});
    // The units start 0.5 s apart. At 1.4 s only the first has arrived, and the second follows at
    // about 1.6 s.
    InputCommand::buildExtraMonster(battle().getCurTime(), 1, 0, 1, &road());
    run(0.5f);
    InputCommand::buildExtraMonster(battle().getCurTime(), 1, 0, 1, &road());
    // At 256 points a second each takes 1.1 s to the stretch.
    run(0.9f);
    EXPECT_EQ(firings(), 0);
    run(0.4f);
    // Still one firing, not one per frame, although the row sets no cooldown.
    EXPECT_EQ(firings(), 1);
}

TEST_F(LevelActions, AContinueCallsForHelpAndARestartCountsAnew) {
    startWith({"continue,1,0"});
    EXPECT_EQ(firings(), 0);
    levelScene().rescueGame();
    run(0.1f);
    EXPECT_EQ(units().size(), 1u);

    levelScene().reStartGame();
    // The item is fetched anew after the restart. Its count is back at 0, and the earlier continue
    // doesn't fire it again.
    EXPECT_EQ(firings(), 0);
}

}  // namespace
}  // namespace lanehold

/*
 * Drives one star through the events of a battle and reads back whether it is obtained, failed or
 * still open. conditionOf and starOf build a fresh star, sendEverything reports a batch of events
 * to it, and stateOf folds the outcome into one character that the tables can spell out. The cases
 * cover the goal with its two neighbours, the moment at which health counts, the name lists, the
 * finality of a decision and the deadline of an open star.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "game/profile/StarEvaluationData.h"

namespace lanehold {
namespace {

constexpr int kUnset = StarEvaluationCondition::kUnset;
constexpr int kTimeLimit = 60;

// Fixes the time limit and leaves the name lists at their defaults, so a test that wants lists or
// no clock changes the returned value before passing it to starOf. What condition2 means depends
// on the kind: a health floor for damage, a direction for spent resources.
StarEvaluationCondition conditionOf(StarConditionType kind, int goal, int condition2 = kUnset) {
    StarEvaluationCondition condition;
    condition.conditionType = kind;
    condition.goal = goal;
    condition.condition1 = kTimeLimit;
    condition.condition2 = condition2;
    return condition;
}

StarEvaluationData starOf(const StarEvaluationCondition& condition) {
    StarEvaluationData star;
    star.initData(condition);
    return star;
}

/// Obtained, failed or still open.
char stateOf(const StarEvaluationData& star) {
    return star.isObtainStar() ? '+' : star.isFailed() ? '-' : '.';
}

/// Sends `amount` of every kind of event, of which the star must pick its own.
void sendEverything(StarEvaluationData& star, int amount) {
    for (int i = 0; i < amount; ++i) {
        star.addKillEnemy("orc", "", "spear", false);
        // The names must differ because a repeated item counts once: with one fixed name the item
        // star would stay at progress 1 and miss its goal of 5.
        star.addCollection("item" + std::to_string(i));
        star.addUseMonster("spear");
        star.addUseTrap("tower");
        star.addDestoryBuild("hut", "spear");
    }
    star.addHurtEnemy("orc", "tower", "", amount, false);
    star.addUseResource(amount);
    star.addCollectionRes(amount);
    star.setPlayTime(amount);
    star.setCampHealth(amount);
}

TEST(StarEvaluation, EachKindIsDecidedByItsOwnRule) {
    struct Case {
        StarConditionType kind;
        int condition2;
        /// At once, past the time limit, and at the battle's end; for one less than the goal, the goal, and one more.
        const char* states;
    };
    // Each group of three characters belongs to one amount. For spent resources with condition2 at
    // 0, ".++ --- ---" reads: 4 spent is open and then won by the clock or the end, while 5 fails
    // at once, so the goal is a bound to stay under.
    const Case cases[] = {
        {SCT_Kills, kUnset, ".-- +++ +++"},          {SCT_Damage, kUnset, ".-- +++ +++"},
        {SCT_Items, kUnset, ".-- +++ +++"},          {SCT_SummonsAtMost, kUnset, ".++ .++ ---"},
        {SCT_SummonsAtLeast, kUnset, ".-- +++ +++"}, {SCT_BuildsAtMost, kUnset, ".++ .++ ---"},
        {SCT_BuildsAtLeast, kUnset, ".-- +++ +++"},  {SCT_BuildingsDestroyed, kUnset, ".-- +++ +++"},
        {SCT_ResourceSpent, kUnset, ".-- +++ +++"},  {SCT_ResourceSpent, 0, ".++ --- ---"},
        {SCT_ResourceCollected, 0, ".-- +++ +++"},   {SCT_BattleTime, 1, "..- +++ +++"},
        {SCT_BattleTime, 0, "..+ --- ---"},          {SCT_CampHealth, 1, "--- .++ .++"},
        {SCT_CampHealth, 0, "+++ .-- .--"},
    };
    for (const auto& [kind, condition2, expected] : cases) {
        std::string states;
        for (const int amount : {4, 5, 6}) {
            StarEvaluationData star = starOf(conditionOf(kind, 5, condition2));
            sendEverything(star, amount);
            star.setUseTime(kTimeLimit);
            // Both copies branch off the same history, so the battle's end is judged at exactly 60
            // and not after the clock has run out.
            StarEvaluationData late = star;
            late.setUseTime(kTimeLimit + 1);
            StarEvaluationData ended = star;
            ended.endGameCalStar();
            states += {stateOf(star), stateOf(late), stateOf(ended), ' '};
        }
        EXPECT_EQ(states, expected + std::string(" ")) << "kind " << kind << ", condition2 " << condition2;
    }
}

TEST(StarEvaluation, TheCampsHealthCountsOnlyAtTheMomentTheGoalIsReached) {
    // Damage adds up to 900, 1200 and 1500 against a goal of 1000, so the second blow decides.
    // Health 10 at the first does no harm, 100 at the third cannot rescue a star that failed at
    // 49, and the floor of 50 is inclusive.
    for (const auto& [health, expected] : {std::pair{49, '-'}, {50, '+'}}) {
        StarEvaluationData star = starOf(conditionOf(SCT_Damage, 1000, 50));
        star.setHealth(10);
        star.addHurtEnemy("orc", "", "", 900, true);
        star.setHealth(health);
        star.addHurtEnemy("orc", "", "", 300, true);
        star.setHealth(100);
        star.addHurtEnemy("orc", "", "", 300, true);
        EXPECT_EQ(stateOf(star), expected);
        EXPECT_EQ(star.getCurProgress(), 1000);
    }
}

TEST(StarEvaluation, AKillCountsByItsVictimAndThenByTrapUnitOrItem) {
    StarEvaluationCondition condition = conditionOf(SCT_Kills, 9);
    condition.condition3 = {"orc"};
    condition.condition4 = {"tower"};
    condition.condition5 = {"spear"};
    // A named trap settles the question alone, else a named unit, and the item flag matters only
    // when both are empty. So "mine" with "spear" scores 0 although "spear" is listed. The victim
    // must match as well: a rat killed by the listed tower scores 0.
    const std::tuple<const char*, const char*, const char*, bool, int> kills[] = {
        {"orc", "tower", "bow", false, 1}, {"orc", "mine", "spear", true, 0}, {"orc", "", "spear", false, 1},
        {"orc", "", "bow", true, 0},       {"orc", "", "", true, 1},          {"orc", "", "", false, 0},
        {"rat", "tower", "", true, 0},
    };
    for (const auto& [victim, trap, unit, byItem, progress] : kills) {
        StarEvaluationData star = starOf(condition);
        star.addKillEnemy(victim, trap, unit, byItem);
        EXPECT_EQ(star.getCurProgress(), progress) << victim << '/' << trap << '/' << unit << '/' << byItem;
    }
}

TEST(StarEvaluation, ListsFilterItemsBuildingsAndTypes) {
    // One condition serves four kinds because they read different lists: items and builds use
    // condition4, summons use condition5, and destroyed buildings need the building in the former
    // and the attacker in the latter.
    const auto listing = [](StarConditionType kind, int condition2 = kUnset) {
        StarEvaluationCondition condition = conditionOf(kind, 9, condition2);
        condition.condition4 = {"A", "B"};
        condition.condition5 = {"spear"};
        return starOf(condition);
    };

    StarEvaluationData items = listing(SCT_Items);
    for (const char* item : {"A", "A", "C"}) items.addCollection(item);
    EXPECT_EQ(items.getCurProgress(), 1);

    StarEvaluationData buildings = listing(SCT_BuildingsDestroyed);
    for (const auto& [building, attacker] : {std::pair{"A", "spear"}, {"A", "bow"}, {"C", "spear"}})
        buildings.addDestoryBuild(building, attacker);
    EXPECT_EQ(buildings.getCurProgress(), 1);

    // An unlisted type is ignored while condition2 is unset, but fails the star when it is 0.
    for (const auto& [condition2, expected] : {std::pair{kUnset, '.'}, {0, '-'}}) {
        StarEvaluationData builds = listing(SCT_BuildsAtMost, condition2);
        StarEvaluationData summons = listing(SCT_SummonsAtLeast, condition2);
        // The listed type goes first, so progress has reached 1 before the unlisted one can fail
        // the star.
        for (const char* type : {"A", "spear"}) builds.addUseTrap(type);
        for (const char* type : {"spear", "A"}) summons.addUseMonster(type);
        for (const StarEvaluationData& star : {builds, summons}) {
            EXPECT_EQ(star.getCurProgress(), 1);
            EXPECT_EQ(stateOf(star), expected);
        }
    }
}

TEST(StarEvaluation, OnlyTheConsoleChangesADecidedStar) {
    StarEvaluationData star = starOf(conditionOf(SCT_Kills, 2));
    star.setUseTime(kTimeLimit + 1);
    sendEverything(star, 2);
    EXPECT_EQ(stateOf(star), '-');
    star.setProgress(2);
    EXPECT_EQ(stateOf(star), '+');
}

TEST(StarEvaluation, AStarStillOpenAgainstAClockShowsItsDeadline) {
    StarEvaluationData open = starOf(conditionOf(SCT_Kills, 2));
    EXPECT_EQ(open.getOpenDeadline(), kTimeLimit);

    StarEvaluationData won = starOf(conditionOf(SCT_Kills, 1));
    sendEverything(won, 1);
    EXPECT_EQ(won.getOpenDeadline(), 0) << "a decided star waits on no clock";

    StarEvaluationData late = starOf(conditionOf(SCT_Kills, 2));
    late.setUseTime(kTimeLimit + 1);
    EXPECT_EQ(late.getOpenDeadline(), 0) << "nor one that the clock has decided";

    StarEvaluationCondition untimed = conditionOf(SCT_Kills, 2);
    untimed.condition1 = kUnset;
    EXPECT_EQ(starOf(untimed).getOpenDeadline(), 0);
    // conditionOf has put 60 into condition1 here as well, yet this kind reports no deadline from
    // it.
    EXPECT_EQ(starOf(conditionOf(SCT_BattleTime, 120, 0)).getOpenDeadline(), 0)
        << "a star for a quick win has no deadline of its own";
    EXPECT_EQ(StarEvaluationData{}.getOpenDeadline(), 0);
}

}  // namespace
}  // namespace lanehold

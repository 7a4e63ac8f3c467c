/*
 * Checks how units die on a test lane and what is recorded when they do: the fall and fade, the
 * kill counts of both sides, the star progress, and the places that raised units take at an altar.
 * The fixture loads two star conditions and readies a poison effect, and the tests let health run
 * out by blows, effects, landings or direct changes. The star controller is a shared object, so
 * tests read it after the fixture has set it up again.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/SkeletonNode.h"
#include "game/combat/DamageRules.h"
#include "game/combat/SpecialEffect.h"
#include "game/config/ConfigManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/monsters/MonsterFSM.h"
#include "game/profile/StarEvaluationDataController.h"
#include "game/support/LaneTest.h"

namespace lanehold {
namespace {

using enum MonsterState;
using testing::ElementsAre;

class Dying : public LaneTest {
protected:
    Dying() {
        // The conditions must be written and loaded before initData can name them. Their order
        // there gives the progress indexes, 0 for kills and 1 for damage, and the goals of 1000
        // lie far above what the tests reach.
        writeFile("starEvaluation/starEvaluationCondition.csv",
                  "conditionId,conditionType,goal\n,,\nkills,0,1000\ndamage,1,1000\n");
        ConfigManager::shared()->loadStarEvaluationConfig();
        stars.initData("kills", "damage", "kills");
        stars.setHealth(100);

        venom.addFlag(TEF_Poison);
        venom.poison = {.loopTime = 0.2f, .hitScale = 3};
        // Outlasts the tests, so poison that stops early has stopped for another reason.
        venom.duration = 10;
    }

    int starKills() const { return stars.getCurProgress(0); }
    int starDamage() const { return stars.getCurProgress(1); }

    StarEvaluationDataController& stars = *StarEvaluationDataController::shared();
    MonsterConfig& dummy = defineDummy("dummy");
    /// 30 a dose from a default unit.
    AttachEffect& venom = defineEffect("venom");
};

TEST_F(Dying, AKilledUnitFallsFadesAndGoes) {
    // Holds on to the unit, which is still read after the road has let go of it.
    const ObjRef<Monster> unit = spawn(dummy, TT_Enemy, 500);
    const int id = unit->getID();
    const SkeletonNode& body = *unit->getBody()->getSkeleton();
    unit->setHealth(-5);
    step();
    EXPECT_EQ(unit->getState(), Dead);
    EXPECT_EQ(animationOf(unit), "fallSerious_down");

    // The body stays opaque for about 0.5 s and fades over the next 0.5 s. So it is full at 0.45
    // s, half gone at 0.75 s, still on the road at 0.95 s and removed by 1.05 s.
    run(0.45f);
    EXPECT_EQ(body.getOpacity(), 255);
    run(0.3f);
    EXPECT_NEAR(body.getOpacity(), 128, 10);
    run(0.2f);
    EXPECT_EQ(road().findMonster(id), unit);
    run(0.1f);
    EXPECT_EQ(road().findMonster(id), nullptr);
    EXPECT_EQ(unit->getCellIndex(), Monster::kNone);
}

TEST_F(Dying, EveryWayOfDyingCountsOnceAndForTheOtherSide) {
    const MonsterConfig& soldier = defineUnit("soldier");
    const std::pair<const char*, std::function<void(Monster*, TeamType)>> ways[] = {
        {"blow", [&](Monster* victim, TeamType foe) { spawn(soldier, foe, victim->getPositionX()); }},
        {"poison",
         [&](Monster* victim, TeamType foe) { applySpecialEffect(now(), victim, spawn(dummy, foe, 50), &venom); }},
        {"landing",
         [&](Monster* victim, TeamType) {
             // No enemy takes part here, yet the death must still be credited to the other side.
             bombMonsterFly(now(), victim, {0, 2});
         }},
    };
    for (const auto& [way, kill] : ways) {
        for (const TeamType side : {TT_Player, TT_Enemy}) {
            SCOPED_TRACE(formatText("%s on team %d", way, side));
            restartLane();
            const TeamType foe = getEnemyTeam(side);
            // Taken after the restart and compared as differences, so counts left by earlier
            // passes do not matter.
            const auto [ownBefore, foeBefore, starsBefore] = std::tuple{killsBy(side), killsBy(foe), starKills()};
            Monster* victim = spawn(dummy, side, 900);
            victim->setHealth(1);
            kill(victim, foe);
            run(2.5f);
            EXPECT_TRUE(units(side).empty());
            EXPECT_EQ(killsBy(foe) - foeBefore, 1);
            EXPECT_EQ(killsBy(side) - ownBefore, 0);
            // Star progress is kept for the player alone: a fallen enemy counts and a fallen unit
            // of the player does not.
            EXPECT_EQ(starKills() - starsBefore, side == TT_Enemy ? 1 : 0);
        }
    }
}

TEST_F(Dying, PoisonShowsItsFullDoseButReportsOnlyWhatEnemiesLost) {
    // Halves the dose of 30 to 15. Doses fall at once and after 0.2 s, so each unit gets two
    // within 0.3 s.
    dummy.resistance[1] = 0.5f;
    Monster* ours = spawn(dummy, TT_Player, 100);
    Monster* theirs = spawn(dummy, TT_Enemy, 900);
    theirs->setHealth(20);
    applySpecialEffect(now(), ours, theirs, &venom);
    applySpecialEffect(now(), theirs, ours, &venom);
    run(0.3f);
    EXPECT_EQ(ours->getHealth(), 70);
    EXPECT_EQ(theirs->getHealth(), 0);
    EXPECT_THAT(floatingNumbers(), ElementsAre("-15", "-15", "-15", "-15"));
    // The enemy had 20 health, so its two doses took 15 and then 5, though both showed 15. The 30
    // lost by the player's unit is not reported.
    EXPECT_EQ(starDamage(), 20);

    // This unit is the source of the poison on the other one, which has most of its 10 s still to
    // run.
    theirs->setMarkToDelete(true);
    run(1);
    EXPECT_EQ(ours->getHealth(), 70) << "a source that has gone deals nothing";
}

TEST_F(Dying, AHealingEffectFillsTheLivingAndLeavesTheDeadDown) {
    AttachEffect& balm = defineEffect("balm");
    balm.addFlag(TEF_AddHp);
    balm.addhp = {.loopTime = 0.2f, .addVal = 25};
    Monster* wounded = spawn(dummy, TT_Player, 100);
    Monster* dead = spawn(dummy, TT_Player, 200);
    wounded->setHealth(70);
    dead->setHealth(0);
    for (Monster* unit : {wounded, dead}) applySpecialEffect(now(), unit, unit, &balm);
    run(0.8f);
    // From 70 the doses lead to 95 and then 100. The second shows its full 25 although only 5
    // fitted, and a full unit shows no further numbers.
    EXPECT_EQ(wounded->getHealth(), 100);
    EXPECT_EQ(dead->getHealth(), 0);
    EXPECT_THAT(floatingNumbers(), ElementsAre("+25", "+25"));
}

TEST_F(Dying, OnlyAnAutomaticRaiseFreesItsPlaceOnceHoweverItLeaves) {
    TrapConfig& altarRow = defineTrap("altar");
    altarRow.undead.autoCallMonsterName = altarRow.undead.manualCallMonsterName = "dummy";
    // Allows one raise by hand, which must not take up an automatic place.
    altarRow.undead.manualCallNum = 1;
    Trap* altar = build(altarRow, TT_Player, 300);
    const DeadCallInfo& places = altar->getDeadCallInfo();

    const std::function<void(Monster*)> waysOut[] = {
        [](Monster* unit) { unit->setHealth(0); },
        [](Monster* unit) { unit->setPositionX(-10); },
        [&](Monster* unit) { MonsterFSM::enterState(unit, Escape, now()); },
    };
    // The same altar serves every pass, so a place kept or given back twice would upset the count
    // in this pass or the next.
    for (const auto& leave : waysOut) {
        road().addAutoDeadCallMonster({600, kGround}, altar, now());
        // The raise by hand needs energy, which is filled up again in each pass.
        altar->setEnergy(1);
        road().addManualDeadCallMonster(altar, now());
        ASSERT_EQ(units().size(), 2U);
        ASSERT_EQ(places.getAutoCallNum(), 1);
        for (Monster* unit : units()) leave(unit);
        ASSERT_TRUE(runUntil([&] { return units().empty(); }));
        EXPECT_EQ(places.getAutoCallNum(), 0);
    }
}

}  // namespace
}  // namespace lanehold

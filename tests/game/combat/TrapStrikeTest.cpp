/*
 * Follows a striking trap from waking to cooldown and checks what a strike does to its victims.
 * Some tests let the trap run through its own states with runUntil; others call applyHitEffect
 * through strike(), which leaves out waking, timing and range. The shared row is set up before the
 * trap is built, and the usual hit takes 10 of a unit's 100 health. Bullets, drop areas and
 * lasting ranges are covered as other ways for the same trap to reach a unit.
 */
#include <gmock/gmock.h>

#include <vector>

#include "CombatTest.h"
#include "game/combat/Bullet.h"
#include "game/combat/DamageRules.h"
#include "game/combat/TrapController.h"
#include "game/combat/TrapPart.h"

namespace lanehold {
namespace {

using testing::ElementsAre;

class TrapStrike : public CombatTest {
protected:
    /// Whether the strike took effect.
    bool strike(Trap* trap, Monster* unit) {
        bool hit = false;
        TrapController::applyHitEffect(trap, unit, nullptr, false, now(), hit);
        return hit;
    }

    TrapConfig& row = defineStriker("spikes");
};

TEST_F(TrapStrike, GoesRoundItsCycleOnTimeAndShowsEachPhase) {
    row.hitInfo.beforeHitTime = 0.5f;
    row.hitInfo.afterHitTime = 0.3f;
    row.hitInfo.coolDown = 2;
    row.spriteInfo.file = loadSkeleton("spikes", TestSkeleton().clip("rest", 1).clip("stab", 1).clip("reload", 1));
    row.spriteInfo.animates[indexOf(TrapAnimation::Waiting)] = "rest";
    row.spriteInfo.animates[indexOf(TrapAnimation::Hit)] = "stab";
    row.spriteInfo.animates[indexOf(TrapAnimation::Cooldown)] = "reload";
    row.spriteInfo.animates[indexOf(TrapAnimation::CooldownToWaiting)] = "rest";
    Trap* trap = build(row, TT_Player, 500);
    const Monster* victim = post(550);
    // Lines the clock up with the start of the cycle, since each phase below is timed from the one
    // before.
    ASSERT_TRUE(runUntil(trap, TS_WaitHit));

    struct Phase {
        TrapState state;
        float after;
        const char* clip;
        int health;
    };
    // Health drops on the way from BeforeHit to AfterHit. The stab clip stays until the cooldown
    // itself begins, and the short changes between phases take 0.15 seconds each.
    for (const Phase phase : {Phase{TS_BeforeHit, 0.15f, "stab", 100},
                              {TS_AfterHit, 0.5f, "stab", 90},
                              {TS_HitToCooldown, 0.3f, "stab", 90},
                              {TS_Cooldown, 0.15f, "reload", 90},
                              {TS_CooldownToWait, 2, "rest", 90},
                              {TS_Waiting, 0.15f, "rest", 90}}) {
        SCOPED_TRACE(phase.state);
        const float start = now();
        ASSERT_TRUE(runUntil(trap, phase.state));
        // A state is seen only at the end of a frame, so it may show up to one frame late. Half a
        // frame is added, and 0.6 of a frame is allowed either way.
        EXPECT_NEAR(now() - start, phase.after + kFrameTime / 2, kFrameTime * 0.6f);
        EXPECT_EQ(clipOf(trap->getTrapPart(false, 0)->getSkeleton(), 1), phase.clip);
        EXPECT_EQ(victim->getHealth(), phase.health);
    }
}

TEST_F(TrapStrike, StrikesOncePerLoopAndAtLeastOnce) {
    // Zero loops still give one strike; three take 3 * 10 and leave 70.
    for (const auto& [loops, health] : {std::pair{0, 90}, {1, 90}, {3, 70}}) {
        restartLane();
        row.hitInfo.loopNum = loops;
        const Monster* victim = post(500);
        ASSERT_TRUE(runUntil(build(row, TT_Player, 500), TS_Cooldown));
        EXPECT_EQ(victim->getHealth(), health) << loops << " loops";
    }
}

TEST_F(TrapStrike, WakesOnlyForAListedEnemyStrictlyInsideItsWindowDeadOrAlive) {
    struct Case {
        float x;
        TeamType team;
        std::vector<int> careers;
        bool wakes;
        // Stands last with a default, so that only the one case with a corpse has to give it.
        bool corpse = false;
    };
    // The window is two tiles to each side of 500, from 372 to 628, and neither edge counts. The
    // unit's career is found in {2, 1} but not in {2}; {0} admits it too, and an empty list admits
    // nobody.
    for (const Case& test : {Case{628, TT_Enemy, {0}, false},
                             {627, TT_Enemy, {0}, true},
                             {500, TT_Enemy, {0}, true, true},
                             {372, TT_Enemy, {0}, false},
                             {500, TT_Player, {0}, false},
                             {500, TT_Enemy, {2, 1}, true},
                             {500, TT_Enemy, {2}, false},
                             {500, TT_Enemy, {}, false}}) {
        restartLane();
        row.activeCareer = test.careers;
        const Trap* trap = build(row, TT_Player, 500);
        Monster* unit = post(test.x, test.team);
        if (test.corpse) unit->setHealth(0);
        step();
        EXPECT_EQ(trap->getState() == TS_WaitHit, test.wakes)
            << test.x << " team " << test.team << (test.corpse ? " dead" : "");
    }
}

TEST_F(TrapStrike, TakesItsVictimsInIdOrderAndSpendsNothingOnThoseItCannotHit) {
    row.hitInfo.hitNum = 2;
    MonsterConfig& flyer = defineDummy("flyer");
    flyer.ignoreTrapType = {row.trapType};
    // The flyer ignores this trap type and 700 is out of reach, so neither uses up one of the two
    // hits. These go to 620 and 400, posted next, and not to the last unit, though it stands right
    // at the trap.
    const std::vector<Monster*> crowd{spawn(flyer, TT_Enemy, 500), post(700), post(620), post(400), post(500)};
    ASSERT_TRUE(runUntil(build(row, TT_Player, 500), TS_Cooldown));

    std::vector<int> health;
    for (const Monster* unit : crowd) health.push_back(unit->getHealth());
    EXPECT_THAT(health, ElementsAre(100, 100, 90, 90, 100));
}

TEST_F(TrapStrike, ADropAreaRidesItsBoneAndStrikesEachUnitOncePerActivation) {
    // The bone rolls 600 pixels in two seconds, 300 a second.
    row.spriteInfo.file = loadSkeleton("log", TestSkeleton().bone("log", {0, 48}).move("roll", "log", {600, 0}, 2));
    row.spriteInfo.animates[indexOf(TrapAnimation::Hit)] = "roll";
    // After 1.5 seconds the area has come 450 pixels, to 950, and reaches half a tile further. The
    // unit at 1060 is passed by the bone only after that, so it stays whole.
    row.hitInfo.drop = {.bEnable = true, .bone = "log", .radius = 0.5f, .duration = 1.5f};
    // Outlasts the whole roll, so the trap is still in this phase when the area reaches its last
    // victim.
    row.hitInfo.afterHitTime = 2;
    row.hitInfo.coolDown = 0;
    Trap* trap = build(row, TT_Player, 500);
    const Monster* near = post(550);
    const Monster* far = post(800);
    const Monster* tooLate = post(1060);

    ASSERT_TRUE(runUntil([&] { return near->getHealth() < 100; }));
    EXPECT_EQ(far->getHealth(), 100);
    ASSERT_TRUE(runUntil(trap, TS_Cooldown));
    EXPECT_THAT((std::vector{near->getHealth(), far->getHealth(), tooLate->getHealth()}), ElementsAre(90, 90, 100));

    // The second activation may strike the same unit again: the list of those already struck holds
    // for one activation only.
    ASSERT_TRUE(runUntil(trap, TS_AfterHit));
    ASSERT_TRUE(runUntil(trap, TS_Cooldown));
    EXPECT_EQ(near->getHealth(), 80);
}

TEST_F(TrapStrike, ATowerShootsFromItsBoneAtTheFrontEnemy) {
    BulletConfig& arrow = defineBullet("arrow");
    arrow.maxDistance = 10;
    arrow.aimHeight = 0.25f;
    row.hitInfo.bulletConfig = &arrow;
    // From the trap to eight tiles on its right, 500 to 1012, so both enemies are in the window.
    // Enemies walk to the left, which makes the one at 800 the front.
    row.activeRange = {0, 0, 8, 1};
    row.spriteInfo.scale = 2;
    Trap* tower = build(row, TT_Player, 500);
    const Monster* rear = post(900);
    const Monster* front = post(800);

    ASSERT_TRUE(runUntil(tower, TS_AfterHit));
    ASSERT_EQ(bullets().size(), 1u);
    // The bone's height is doubled by the scale along with the picture. The last 16 of the
    // target's height are the aim height, 0.25 * 64.
    EXPECT_TRUE(isNear(bullets()[0]->getSource(), {500, kGround + 120}));
    EXPECT_TRUE(isNear(bullets()[0]->getTarget(), {800, kGround + 48 + 16}));
    ASSERT_TRUE(runUntil([&] { return bullets().empty(); }));
    EXPECT_EQ(front->getHealth(), 90);
    EXPECT_EQ(rear->getHealth(), 100);
}

TEST_F(TrapStrike, AnUnaimedTowerFollowsItsBoneAndWaitsForAFreeBulletSlot) {
    BulletConfig& flare = defineBullet("flare");
    flare.bAim = false;
    flare.speed = 1;
    flare.maxDistance = 4;
    flare.maxBullet = 2;
    row.hitInfo.bulletConfig = &flare;
    row.hitInfo.coolDown = 0;
    // The bone is turned by 60 degrees, and the unaimed bullet flies that way instead of towards
    // the enemy.
    row.spriteInfo.file = loadSkeleton("mortar", TestSkeleton().bone("bullet", {0, 100}, 60));
    const Trap* tower = build(row, TT_Player, 500);
    post(400);

    run(3);
    ASSERT_EQ(bullets().size(), 2u);
    // Both bullets need four seconds for their four tiles, so at three seconds no slot is free.
    // The trap is held before its strike, and goes on once the first bullet has ended.
    EXPECT_EQ(tower->getState(), TS_WaitHit);
    // Four tiles are 256 pixels: 256 * cos 60 = 128 to the right and 256 * sin 60 = 221.7 up from
    // the bone at 228.
    EXPECT_TRUE(isNear(bullets()[0]->getTarget(), {628, 228 + 221.7f}, 0.1f));
    EXPECT_TRUE(runUntil(tower, TS_AfterHit, 3));
}

TEST_F(TrapStrike, ARangeHoldsItsEffectOnWhoeverIsInsideAndStaysActive) {
    AttachEffect& mud = defineEffect("mud");
    mud.addFlag(TEF_Speed);
    mud.speed = 0.5f;
    row.hitInfo.bEnable = false;
    row.rangeInfo.bEnable = true;
    // One tile to each side, 436 to 564. The walker gets the effect at the right edge and keeps it
    // beyond the left one, down to the active window's end at 372.
    row.rangeInfo.range = {-1, -1, 2, 3};
    row.attachEffect = &mud;
    const Trap* trap = build(row, TT_Player, 500);
    Monster* walker = spawn(defineUnit("walker"), TT_Enemy, 600);

    ASSERT_TRUE(runUntil([&] { return getMoveSpeedScale(walker) == 0.5f; }));
    EXPECT_NEAR(walker->getPositionX(), 564, 1.5f);
    ASSERT_TRUE(runUntil([&] { return getMoveSpeedScale(walker) == 1; }));
    EXPECT_NEAR(walker->getPositionX(), 372, 1.5f) << "it ends at the active window's edge, not by its duration";
    EXPECT_EQ(trap->getState(), TS_Active);

    // A range without an effect has nothing to attach and must simply pass over the unit.
    row.attachEffect = nullptr;
    const Monster* untouched = post(500);
    step();
    EXPECT_FALSE(untouched->hasTrapEffect(trap->getID()));
}

TEST_F(TrapStrike, DamageIsTruncatedAfterResistanceAndAgainAfterAnExplosionsScale) {
    row.hitInfo.hitEffect.healthMin = row.hitInfo.hitEffect.healthMax = 25;
    dummy.resistance[row.trapType] = 0.7f;
    BulletConfig& shell = defineBullet("shell");
    shell.explodeHitScale = 1.9f;
    Trap* trap = build(row, TT_Player, 100);
    Monster* victim = post(900);

    bool hit = false;
    TrapController::applyHitEffect(trap, victim, &shell, false, now(), hit);
    TrapController::applyHitEffect(trap, victim, &shell, true, now(), hit);
    // 25 * 0.7 = 17.5 becomes 17, and the explosion makes 17 * 1.9 = 32.3 into 32. Scaling before
    // the first cut would give 33. The scale counts only when the call says it is an explosion.
    EXPECT_THAT(floatingNumbers(), ElementsAre("-17", "-32"));
    EXPECT_EQ(victim->getHealth(), 51);
}

TEST_F(TrapStrike, ANegativeHitHealsUpToTheMaximum) {
    row.hitInfo.hitEffect.healthMin = row.hitInfo.hitEffect.healthMax = -30;
    Monster* patient = post(900);
    patient->setHealth(80);
    strike(build(row, TT_Player, 100), patient);
    EXPECT_EQ(patient->getHealth(), 100);
    // The number shows the full 30, though only 20 were missing.
    EXPECT_THAT(floatingNumbers(), ElementsAre("+30"));
}

TEST_F(TrapStrike, AKillCountsOnceForTheSideThatTheVictimWasNotMadeFor) {
    watchStar(SCT_Damage);
    row.hitInfo.hitEffect.healthMin = row.hitInfo.hitEffect.healthMax = 150;
    Trap* ours = build(row, TT_Player, 100);
    Trap* theirs = build(row, TT_Enemy, 1800);
    Monster* enemy = post(900);
    Monster* turncoat = post(900);
    // Fights for the player now but was made for the enemy, so its death counts for the player
    // even though an enemy trap kills it.
    turncoat->betrayTeam(true);

    EXPECT_TRUE(strike(ours, enemy));
    EXPECT_FALSE(strike(ours, enemy));
    strike(theirs, turncoat);
    strike(theirs, post(900, TT_Player));
    EXPECT_EQ(killsBy(TT_Player), 2);
    EXPECT_EQ(killsBy(TT_Enemy), 1);
    // The blow was worth 150, but only the 100 health that the enemy had count. The second strike
    // and the enemy's own trap add nothing.
    EXPECT_EQ(starProgress(), 100);
}

TEST_F(TrapStrike, AShieldStopsTheBlowButOnlyImmunityStopsTheEffect) {
    row.attachEffect = &defineEffect("burn");
    row.hitInfo.hitEffect.flySpeed = {1, 1};
    Trap* trap = build(row, TT_Player, 100);
    SkillEffect shield(1, 0);
    shield.blockedTrapTypes = {row.trapType};
    SkillEffect immunity(2, 0);
    immunity.immuneTrapTypes = {row.trapType};
    Monster* shielded = post(900);
    Monster* immune = post(900);
    shielded->addSkillEffect(shield);
    immune->addSkillEffect(immunity);

    // The strike still counts as one that took effect, since the effect is attached even though
    // the blow is stopped.
    EXPECT_TRUE(strike(trap, shielded));
    EXPECT_EQ(shielded->getHealth(), 100);
    EXPECT_EQ(shielded->getState(), MonsterState::Walk);
    EXPECT_TRUE(shielded->hasTrapEffect(trap->getID()));
    strike(trap, immune);
    EXPECT_EQ(immune->getHealth(), 90);
    EXPECT_FALSE(immune->hasTrapEffect(trap->getID()));
}

TEST_F(TrapStrike, KnocksBackTowardsPlusXUnlessTheUnitIsFrozen) {
    dummy.hitFlySpeedScale = 0.5f;
    dummy.bNoInjury = false;
    Trap* trap = build(row, TT_Enemy, 1800);
    struct Case {
        Vec2 speed;
        int type;
        bool frozen;
        MonsterState state;
        Vec2 velocity;
    };
    // Only the sideways speed is scaled by the unit: 2 * 64 * 0.5 = 64, but 3 * 64 = 192. The push
    // goes towards plus x although the trap stands on that side. Type 3 throws the unit without a
    // change of state, and a frozen unit gets neither speed nor state.
    for (const Case& test : {Case{{2, 3}, 2, false, MonsterState::FalldownSerious, {64, 192}},
                             {{2, 3}, 1, false, MonsterState::FalldownMinor, {64, 192}},
                             {{2, 3}, 3, false, MonsterState::Walk, {64, 192}},
                             {{0, 0}, 2, false, MonsterState::FlyStand, {}},
                             {{2, 3}, 2, true, MonsterState::Walk, {}},
                             {{0, 0}, 2, true, MonsterState::Walk, {}}}) {
        row.hitInfo.hitEffect.flySpeed = test.speed;
        row.hitInfo.hitEffect.falldownType = test.type;
        Monster* unit = post(900, TT_Player);
        unit->setMarkToIgnoreStateChange(test.frozen);
        strike(trap, unit);
        EXPECT_EQ(unit->getState(), test.state) << "type " << test.type << " frozen " << test.frozen;
        EXPECT_EQ(unit->getFlySpeed(), test.velocity);
    }
}

}  // namespace
}  // namespace lanehold

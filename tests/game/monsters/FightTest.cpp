/*
 * Plays out battles between units on a simulated lane and checks how they walk, pick a target,
 * strike, throw, slide, flinch and leave. A lane case first sets up unit, trap or effect rows,
 * then spawns from them, lets game time pass with step, run or runUntil, and reads back state,
 * position, health or bullets. Lane cases that loop over a table clear the lane with restartLane
 * before each entry, while the configuration rows stay and are edited in place. Reach and speed
 * are configured in tiles of 64 pixels, whereas positions are in pixels. Two cases call
 * MonsterFSM's rules directly and need no lane.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/combat/Bullet.h"
#include "game/combat/DamageRules.h"
#include "game/combat/SpecialEffect.h"
#include "game/core/SkeletonWrapper.h"
#include "game/monsters/MonsterFSM.h"
#include "game/monsters/states/FallStates.h"
#include "game/support/LaneTest.h"

namespace lanehold {
namespace {

using enum MonsterState;
using testing::ElementsAre;

class Fight : public LaneTest {};

// Follows one meeting from start to finish, so each stage depends on the time used up by the one
// before it. The row argument sets the height: row 0 stands at y 128 and row 1 at 128 + 76.8 =
// 204.8, and the lower row is drawn in front.
TEST_F(Fight, ArmiesWalkRunOnSightStopAtReachAndTradeBlows) {
    const MonsterConfig& soldier = defineUnit("soldier");
    Monster* ours = spawn(soldier, TT_Player, 400, 0);
    Monster* theirs = spawn(soldier, TT_Enemy, 1000, 1);
    const auto gap = [&] { return theirs->getPositionX() - ours->getPositionX(); };
    EXPECT_GT(ours->getZOrder(), theirs->getZOrder());

    run(1);
    EXPECT_TRUE(isNear(ours->getPosition(), {464, 128}, 1.5f));
    EXPECT_TRUE(isNear(theirs->getPosition(), {936, 204.8f}, 1.5f));
    EXPECT_EQ(animationOf(ours), "walk");

    // Sight reaches 4 tiles, 256 pixels. Both sides close in by a frame's walk at a time, so the
    // gap is only near that figure when the state changes.
    ASSERT_TRUE(runUntil(ours, WalkToNpc));
    EXPECT_NEAR(gap(), 256, 3);
    EXPECT_EQ(animationOf(ours), "run");
    const float seenAt = ours->getPositionX();
    run(0.5f);
    // Running covers 96 pixels a second against 64 at a walk, hence 48 in half a second.
    EXPECT_NEAR(ours->getPositionX() - seenAt, 48, 2);

    // Reach is one tile, but both units run during the last frame and end up slightly inside 64,
    // at about 62.
    ASSERT_TRUE(runUntil(ours, BeforeAttack));
    EXPECT_NEAR(gap(), 62, 3);
    EXPECT_EQ(animationOf(ours), "attack");
    run(0.2f);
    EXPECT_EQ(theirs->getHealth(), 100) << "the blow lands only when the wind-up ends";
    run(0.2f);
    EXPECT_THAT(floatingNumbers(), ElementsAre("-10", "-10"));
    run(0.5f);
    EXPECT_EQ(ours->getState(), WaitAttack);
    // About 2.7 seconds have passed since the wind-up began, which is time for three blows of 10
    // on either side. The gap must still be 62, because units trading blows hold their ground.
    run(1.8f);
    EXPECT_EQ(ours->getHealth(), 70);
    EXPECT_EQ(theirs->getHealth(), 70);
    EXPECT_NEAR(gap(), 62, 3);
}

TEST_F(Fight, ABlowGoesToWhicheverIsNearerOfEnemyAndCamp) {
    const MonsterConfig& soldier = defineUnit("soldier");
    const MonsterConfig& dummy = defineDummy("dummy");
    const TrapConfig& campRow = defineTrap("camp");
    // The soldier at 1000 has the camp 40 pixels away in both rounds. An enemy 20 away takes the
    // blow in the first round, and one 60 away leaves it to the camp in the second. Either target
    // loses 10 and the other must stay whole.
    for (const auto& [enemyX, enemyHealth, campHealth] : {std::tuple{1020.0f, 90, 1000}, {1060.0f, 100, 990}}) {
        restartLane();
        const Trap* camp = buildCamp(campRow, TT_Enemy, 1040);
        spawn(soldier, TT_Player, 1000);
        const Monster* enemy = spawn(dummy, TT_Enemy, enemyX);
        run(0.5f);
        EXPECT_EQ(enemy->getHealth(), enemyHealth);
        EXPECT_EQ(camp->getHealth(), campHealth);
    }
}

TEST_F(Fight, FightersThatCountEachOtherInReachLandTheirBlows) {
    // 0.9 tiles is 57.6 pixels: 57.8 apart counts as 57 whole pixels, inside the reach.
    MonsterConfig& fighter = defineUnit("fighter");
    fighter.attackDistance = 0.9f;
    const Monster* ours = spawn(fighter, TT_Player, 500);
    const Monster* theirs = spawn(fighter, TT_Enemy, 557.8f);
    run(1.5f);
    EXPECT_EQ(ours->getHealth(), 80);
    EXPECT_EQ(theirs->getHealth(), 80);
    EXPECT_NEAR(theirs->getPositionX() - ours->getPositionX(), 57.8f, 0.01f) << "neither had to step closer";
}

// The choice of a target and the blow itself must agree on reach. If the blow were stricter, a
// unit would stop and swing at something it cannot hurt.
TEST_F(Fight, ABlowTakesWhatTheChoiceCountsInReachAndNothingBeyond) {
    struct Case {
        bool area;
        float tiles, gap;
        int health;
    };
    MonsterConfig& fighter = defineUnit("fighter");
    // This is 128 pixels, wider than any gap in the table. The expected misses show that it does
    // not lengthen a blow whose attackDistance is shorter.
    fighter.realAttackDistance = 2;
    fighter.maxHitNum = 5;
    const MonsterConfig& dummy = defineDummy("dummy");
    // Whole pixels are compared with the reach: 57.8 counts as 57 against 57.6 and hits, 58
    // misses, and for the area blow 70.9 counts as 70 against 70.4. The fraction is not simply
    // dropped, though, since 64.5 misses a reach of 64.
    for (const Case& test : {Case{false, 0.9f, 57.8f, 90},
                             {false, 0.9f, 58, 100},
                             {false, 1, 64, 90},
                             {false, 1, 64.5f, 100},
                             {true, 1.1f, 70.9f, 90},
                             {true, 1.1f, 71, 100},
                             {true, 1, 64, 90},
                             {true, 1, 64.5f, 100}}) {
        restartLane();
        fighter.bHitAll = test.area;
        fighter.attackDistance = test.tiles;
        Monster* unit = spawn(fighter, TT_Player, 500);
        const Monster* enemy = spawn(dummy, TT_Enemy, 500 + test.gap);
        // Entering AfterAttack lands the blow at once, so no time passes in which either unit
        // could step closer and spoil the exact gap.
        MonsterFSM::enterState(unit, AfterAttack, now());
        EXPECT_EQ(enemy->getHealth(), test.health)
            << (test.area ? "area" : "single") << " blow of " << test.tiles << " tiles at " << test.gap;
    }
}

// The sweeper may strike two. The enemy at 530 is in the air and is passed over without using up a
// place, so the blow falls on 560 and 520, which are not the two nearest, and nothing is left for
// 540. The enemy at 600 stays whole although its 88 pixels lie within the 2 tiles of
// attackDistance.
TEST_F(Fight, AnAreaBlowKeepsToItsLimitAndReachAndPassesOverTheAirborne) {
    MonsterConfig& sweeper = defineUnit("sweeper");
    sweeper.bHitAll = true;
    sweeper.attackDistance = 2;
    sweeper.maxHitNum = 2;
    const MonsterConfig& dummy = defineDummy("dummy");
    spawn(sweeper, TT_Player, 512);
    std::vector<Monster*> enemies;
    for (const float x : {600.0f, 530.0f, 560.0f, 520.0f, 540.0f}) enemies.push_back(spawn(dummy, TT_Enemy, x));
    // The throw comes before the first blow, so this enemy is already airborne when the victims
    // are gathered.
    throwMonster(now(), enemies[1], FT_FalldownMinor, {0, 400});

    run(0.5f);
    std::vector<int> health;
    for (const Monster* enemy : enemies) health.push_back(enemy->getHealth());
    EXPECT_THAT(health, ElementsAre(100, 100, 90, 90, 100));
}

// Two blows land in 1.6 seconds. The second one replaces a charm that still has most of its 10
// seconds to run, so the cell's list changes while the blow is working through it. A victim met
// again would drop below 80, and one skipped would stay above it.
TEST_F(Fight, AnAreaBlowThatRefilesItsVictimsStrikesEachOnce) {
    // Replacing this effect ends a betrayal, which files the victim anew at the end of its cell.
    AttachEffect& charm = defineEffect("charm");
    charm.addFlag(TEF_BetrayTeam);
    charm.duration = 10;
    MonsterConfig& sweeper = defineUnit("sweeper");
    sweeper.bHitAll = true;
    sweeper.maxHitNum = 10;
    sweeper.attachEffect = &charm;
    const MonsterConfig& dummy = defineDummy("dummy");
    spawn(sweeper, TT_Player, 512);
    for (const float x : {520.0f, 530.0f, 540.0f}) spawn(dummy, TT_Enemy, x);

    run(1.6f);
    for (const Monster* enemy : units(TT_Enemy)) EXPECT_EQ(enemy->getHealth(), 80);
}

// The target stands 50 pixels ahead, inside the reach, so the lancer does not walk before striking
// and any movement comes from the lunge. A full lunge goes from 500 to 530, an obstacle allows
// none, and near the far end only 11 of the 30 pixels are left, from 1745 to 1756.
TEST_F(Fight, ALungeFollowsABlowOnAnythingButAnObstacleAndEndsShortOfTheBornPoint) {
    MonsterConfig& lancer = defineUnit("lancer");
    lancer.bAttackMove = true;
    lancer.attackMovePixel = 30;
    lancer.attackMoveEnd = 0.2f;
    MonsterConfig& dummy = defineDummy("dummy");
    for (const auto& [career, from, to] :
         {std::tuple{1, 500.0f, 530.0f}, {kObstacleCareer, 500.0f, 500.0f}, {1, 1745.0f, 1756.0f}}) {
        restartLane();
        dummy.career = career;
        const Monster* unit = spawn(lancer, TT_Player, from);
        spawn(dummy, TT_Enemy, from + 50);
        ASSERT_TRUE(runUntil(unit, AfterAttack));
        // This runs just past attackMoveEnd, 0.2 seconds, so the lunge is complete when the
        // position is read.
        run(0.25f);
        EXPECT_NEAR(unit->getPositionX(), to, 3) << "career " << career << " from " << from;
    }
}

// The muzzle lies 20 pixels ahead of the archer and 40 above its feet, so it must be mirrored for
// the side that faces left: 1020 for one team and 980 for the other. The arrow aims 48 above the
// target's feet.
TEST_F(Fight, ArchersFireFromTheWeaponBoneInEitherFacing) {
    MonsterConfig& archer = defineUnit("archer");
    archer.bullet = &defineBullet("arrow");
    archer.attackDistance = archer.realAttackDistance = 4;
    const MonsterConfig& dummy = defineDummy("dummy");
    for (const auto& [team, targetX, muzzleX] : {std::tuple{TT_Player, 1200.0f, 1020.0f}, {TT_Enemy, 800.0f, 980.0f}}) {
        restartLane();
        spawn(archer, team, 1000);
        const Monster* target = spawn(dummy, getEnemyTeam(team), targetX);
        ASSERT_TRUE(runUntil([&] { return !bullets().empty(); }));
        EXPECT_TRUE(isNear(bullets()[0]->getSource(), {muzzleX, 168}));
        EXPECT_TRUE(isNear(bullets()[0]->getTarget(), {targetX, 176}));
        run(0.6f);
        EXPECT_EQ(target->getHealth(), 90);
    }
}

// An aimed arrow goes for the camp itself, at a height of 256 where a unit would be hit at 176. An
// unaimed one ignores the target and flies level from the muzzle for maxDistance: 1020 + 3 * 64 =
// 1212.
TEST_F(Fight, ArchersAimHighAtACampAndUnaimedShotsFlyTheirFullDistance) {
    BulletConfig& arrow = defineBullet("arrow");
    arrow.maxDistance = 3;
    MonsterConfig& archer = defineUnit("archer");
    archer.bullet = &arrow;
    archer.attackDistance = archer.realAttackDistance = 4;
    const TrapConfig& camp = defineTrap("camp");
    for (const auto& [aimed, target] : {std::pair{true, Vec2{1200, 256}}, {false, Vec2{1212, 168}}}) {
        restartLane();
        arrow.bAim = aimed;
        buildCamp(camp, TT_Enemy, 1200);
        spawn(archer, TT_Player, 1000);
        ASSERT_TRUE(runUntil([&] { return !bullets().empty(); }));
        EXPECT_TRUE(isNear(bullets()[0]->getTarget(), target));
    }
}

TEST_F(Fight, AHeavyBlowThrowsAUnitOverItsShadowAndItGetsUpToFightOn) {
    MonsterConfig& ogre = defineUnit("ogre");
    ogre.hitFlyProbability = 1;
    ogre.hitFlySpeed = {2, 4};
    ogre.hitFlyType = FT_FalldownSerious;
    // Standing still and cooling down for 9.5 seconds, the ogre throws only once, and an attack of
    // 1 leaves the soldier alive to walk back.
    ogre.walkSpeed = 0;
    ogre.attackCooldown = 9.5f;
    ogre.minAttack = ogre.maxAttack = 1;
    const Monster* thrower = spawn(ogre, TT_Player, 500);
    const Monster* victim = spawn(defineUnit("soldier"), TT_Enemy, 550, 0.5f);
    const float row = victim->getPositionY();

    ASSERT_TRUE(runUntil(victim, FalldownSerious));
    float peak = row;
    while (victim->getState() == FalldownSerious) {
        step();
        peak = std::max(peak, victim->getPositionY());
        // The shadow stays on the row the unit was thrown from while the body rises, and it
        // follows the body only sideways.
        ASSERT_TRUE(isNear(victim->getShadow()->getPosition(), {victim->getPositionX(), row}));
    }
    // 256 up against a gravity of 500: 65.5 high and 1.02 s long, at 128 a second sideways.
    EXPECT_NEAR(peak - row, 65.5f, 3);
    EXPECT_NEAR(victim->getPositionX(), 550 + 131, 3);
    EXPECT_EQ(animationOf(victim), "fallSerious_getUp");

    run(0.9f);
    EXPECT_EQ(victim->getState(), StandupSerious);
    const int health = thrower->getHealth();
    // Having got up, the soldier has to close about 180 pixels and wind up again, which fits into
    // the three seconds allowed.
    EXPECT_TRUE(runUntil([&] { return thrower->getHealth() < health; }, 3));
}

// Speed is updated before position: 200 up less 500 * 0.1 gives 150, and 140 + 150 * 0.1 gives
// 155. At a lane end, x is held at the edge and the sideways speed comes back at a twentieth, 300
// becoming 15. The last case is lower than the one that lands but still rising, so it must not
// count as landed.
TEST(Falldown, BouncesWeaklyOffTheLaneEndsAndLandsOnlyOnTheWayDown) {
    struct Case {
        Vec2 position, speed, newPosition, newSpeed;
        bool landed;
    };
    for (const Case& test : {Case{{10, 140}, {-300, 200}, {0, 155}, {15, 150}, false},
                             Case{{990, 140}, {300, 200}, {1000, 155}, {-15, 150}, false},
                             Case{{500, 140}, {0, 0}, {500, 135}, {0, -50}, true},
                             Case{{500, 100}, {0, 100}, {500, 105}, {0, 50}, false}}) {
        Vec2 position;
        Vec2 speed;
        EXPECT_EQ(MonsterFSM::calcFalldown(test.position, test.speed, position, speed, 0.1f, {0, 128, 1000, 76.8f}, 12),
                  test.landed);
        EXPECT_TRUE(isNear(position, test.newPosition));
        EXPECT_TRUE(isNear(speed, test.newSpeed));
    }
}

TEST_F(Fight, ASlideFreezesThePoseAndDiesDownByTheFrame) {
    Monster* unit = spawn(defineDummy("dummy"), TT_Enemy, 500);
    const SkeletonNode& body = *unit->getBody()->getSkeleton();
    MonsterFSM::enterState(unit, FlyStandSlide, now());
    unit->setFlySpeed({100, 0});
    // Eleven frames leave the unit sliding and the twelfth ends the slide. The pose must start
    // moving again with the change of state, or the unit would go on as a statue.
    for (int frame = 1; frame < 12; ++frame) step();
    EXPECT_EQ(unit->getState(), FlyStandSlide);
    EXPECT_EQ(body.timeScale(), 0);
    step();
    EXPECT_EQ(unit->getState(), Idle);
    EXPECT_EQ(body.timeScale(), 1);
    EXPECT_NEAR(unit->getPositionX(), 506.09f, 0.02f);
}

TEST_F(Fight, AFlinchIsCutShortOnlyToStrikeBack) {
    Monster* unit = spawn(defineUnit("soldier"), TT_Player, 500);
    MonsterFSM::enterState(unit, Injury, now());
    unit->setTimeToEndAttackCooldown(0.7f);
    run(0.4f);
    spawn(defineDummy("dummy"), TT_Enemy, 550);
    run(0.2f);
    EXPECT_EQ(unit->getState(), Injury);
    run(0.2f);
    EXPECT_EQ(unit->getState(), BeforeAttack);

    // The only enemy is now 350 pixels behind this unit, so it has nobody to strike and sits out
    // the whole flinch, which ends between 0.9 and 1.1 seconds.
    Monster* alone = spawn(*unit->getConfig(), TT_Player, 900);
    MonsterFSM::enterState(alone, Injury, now());
    run(0.9f);
    EXPECT_EQ(alone->getState(), Injury);
    run(0.2f);
    EXPECT_EQ(alone->getState(), Walk);
}

// An ordinary hit cannot interrupt a wind-up or the start of a cast, but a throw can break off the
// cast. Refusing Dead after Dead or Escape keeps a unit from dying twice.
TEST(MonsterFSM, WindUpsShrugOffAFlinchAndTheDeadOnlyLeave) {
    for (const auto& [from, to, allowed] : {std::tuple{BeforeAttack, Injury, false},
                                            {CastStart, Injury, false},
                                            {AfterAttack, Injury, true},
                                            {CastStart, FlyStand, true},
                                            {Dead, Dead, false},
                                            {Dead, Escape, true},
                                            {Escape, Dead, false}}) {
        EXPECT_EQ(MonsterFSM::isCanTransform(from, to), allowed) << from << " to " << to;
    }
}

TEST_F(Fight, AFrozenUnitNeitherMovesNorStrikesUntilItThaws) {
    AttachEffect& ice = defineEffect("ice");
    ice.addFlag(TEF_Speed);
    ice.speed = 0;
    Monster* unit = spawn(defineUnit("soldier"), TT_Player, 500);
    Monster* enemy = spawn(defineDummy("dummy"), TT_Enemy, 550);
    applySpecialEffect(now(), unit, enemy, &ice);
    run(0.95f);
    EXPECT_EQ(unit->getPositionX(), 500);
    EXPECT_EQ(enemy->getHealth(), 100);
    run(0.5f);
    EXPECT_EQ(enemy->getHealth(), 90);
}

// Poison, throws, arrows and merging imps are mixed so that the restart catches units while others
// still refer to them. Both sides must have lost some, and an arrow must be in flight, before the
// lane is cleared.
TEST_F(Fight, ARestartInTheMiddleOfAGreatBattleLeavesNothingBehind) {
    AttachEffect& venom = defineEffect("venom");
    venom.addFlag(TEF_Poison);
    venom.poison = {.loopTime = 0.3f, .hitScale = 0.2f};
    MonsterConfig& brute = defineUnit("brute");
    brute.bNoInjury = false;
    brute.bHitAll = true;
    brute.maxHitNum = 3;
    brute.hitFlyProbability = 0.3f;
    brute.hitFlySpeed = {1, 3};
    MonsterConfig& archer = defineUnit("archer");
    archer.bullet = &defineBullet("arrow");
    archer.attackDistance = archer.realAttackDistance = 4;
    MonsterConfig& imp = defineUnit("imp");
    imp.attachEffect = &venom;
    auto* merge = SkillMerge::create();
    merge->targetIDs = {"imp"};
    merge->newID = "brute";
    merge->triggerDistanceMax = 200;
    merge->walkSpeed = {8, 8};
    imp.skills[0] = merge;

    const MonsterConfig* kinds[] = {&brute, &archer, &imp, &brute};
    for (int index = 0; index < 100; ++index) {
        const auto place = static_cast<float>(index);
        spawn(*kinds[index % 4], TT_Player, 900 - 3 * place, place / 100);
        spawn(*kinds[index % 4], TT_Enemy, 1000 + 3 * place, place / 100);
    }
    ASSERT_TRUE(runUntil([&] { return killsBy(TT_Player) > 2 && killsBy(TT_Enemy) > 2 && !bullets().empty(); }));

    const std::vector<Monster*> fighters = units();
    // These references keep the units alive past the restart so that their counts can be read. A
    // count of 1 is this list alone, and anything higher means that something still holds on to a
    // unit that is gone.
    const std::vector<ObjRef<Monster>> held(fighters.begin(), fighters.end());
    restartLane();
    run(1);
    EXPECT_TRUE(units().empty());
    for (const Monster* unit : held) EXPECT_EQ(unit->referenceCount(), 1);
    EXPECT_EQ(failedAssertionCount(), 0);
}

}  // namespace
}  // namespace lanehold

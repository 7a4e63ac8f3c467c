/*
 * Fires bullets of units, traps and items along the lane and checks their flight, whom they
 * strike, their explosions and their removal. The tests share one config row, which they tune
 * before creating a bullet from it, and an archer on the player's side. A unit's bullet is
 * launched by the archer, a trap's finds its shooter by ID, and a missile falls from above. Time
 * is then run until the bullet changes state or the lane is empty, and health is compared.
 */
#include <gmock/gmock.h>

#include <vector>

#include "CombatTest.h"
#include "game/combat/BulletController.h"

namespace lanehold {
namespace {

using testing::ElementsAre;

class Bullets : public CombatTest {
protected:
    static constexpr float kChest = kGround + 48;

    Bullet* create(BulletType type, Vec2 source, Vec2 target) {
        return BulletController::createBullet(&row, type, TT_Player, source, {1, 0}, target, 1);
    }

    // Returned as a counted handle, since tests read the bullet after the lane has removed it.
    ObjRef<Bullet> shoot(Vec2 source, Vec2 target) {
        Bullet* bullet = create(BT_Monster, source, target);
        archer->launchBullet(static_cast<MonsterBullet*>(bullet));
        return bullet;
    }

    ObjRef<Bullet> shootFrom(const Trap* tower, Vec2 source, Vec2 target) {
        auto* bullet = static_cast<TrapBullet*>(create(BT_Trap, source, target));
        bullet->setTrapID(tower->getID());
        BulletController::launch(bullet, 32, &road());
        return bullet;
    }

    /// Falls on that x from above.
    void dropMissile(float x) {
        auto* missile = static_cast<ItemBullet*>(create(BT_Item, {x, 400}, {x, -880}));
        missile->setItemID(-7);
        BulletController::launch(missile, 38, &road());
    }

    [[nodiscard]] bool runWhileFlying(const Bullet* bullet) {
        return runUntil([&] { return bullet->getState() != BS_Flying; });
    }
    [[nodiscard]] bool runUntilGone() {
        return runUntil([&] { return bullets().empty(); });
    }

    static std::vector<int> healthOf(const std::vector<Monster*>& crowd) {
        std::vector<int> health;
        for (const Monster* unit : crowd) health.push_back(unit->getHealth());
        return health;
    }

    BulletConfig& row = defineBullet("arrow");
    Monster* archer = post(100, TT_Player);
};

TEST_F(Bullets, ArcsWithItsNoseAlongThePathAndMissesOnTheGround) {
    row.topHeight = 0.5f;
    const ObjRef<Bullet> arrow = shoot({200, 200}, {712, 200});
    EXPECT_EQ(clipOf(arrow->getSkeleton(), 0), "normal");
    step();
    EXPECT_NEAR(arrow->getRotation(), 45, 1);
    run(0.5f - kFrameTime);
    // Half way through its second of flight the arrow is 128 above the line between source and
    // target. A parabola 512 long and 128 high leaves at 45 degrees, as 4 * 128 / 512 = 1.
    // Rotation 0 points straight up, so 90 is level and 135 is falling.
    EXPECT_TRUE(isNear(arrow->getPosition(), {456, 328}, 0.1f));
    EXPECT_NEAR(arrow->getRotation(), 90, 1);
    run(0.5f);
    EXPECT_TRUE(isNear(arrow->getPosition(), {712, 200}, 0.1f));
    EXPECT_NEAR(arrow->getRotation(), 135, 1);

    // Having struck nothing at its target, the arrow flies on down to the ground. There the
    // rotation is reset so that the miss clip plays upright.
    ASSERT_TRUE(runWhileFlying(arrow));
    EXPECT_NEAR(arrow->getPositionY(), kGround - 6, 6);
    EXPECT_EQ(arrow->getRotation(), 0);
    EXPECT_EQ(clipOf(arrow->getSkeleton(), 0), "miss");
    EXPECT_TRUE(runUntilGone());
}

TEST_F(Bullets, StrikesOneUnitPassingTheDeadAndTheIgnored) {
    MonsterConfig& wall = defineDummy("wall");
    wall.career = 5;
    row.ignoreCareer = {5};
    row.attachEffect = &defineEffect("venom");
    post(300)->setHealth(0);
    const std::vector<Monster*> crowd{post(350, TT_Player), spawn(wall, TT_Enemy, 400), post(500), post(500)};

    const ObjRef<Bullet> arrow = shoot({200, kChest}, {900, kChest});
    ASSERT_TRUE(runWhileFlying(arrow));
    EXPECT_EQ(clipOf(arrow->getSkeleton(), 0), "hit");
    ASSERT_TRUE(runUntilGone());
    // The arrow passes the corpse, its own side and the ignored career, then hits one of the two
    // units standing at the same spot. Its effect is attached once.
    EXPECT_THAT(healthOf(crowd), ElementsAre(100, 100, 90, 100));
    int effects = 0;
    crowd[2]->forEachMonsterEffect([&](SpecialEffectInfo*) { ++effects; });
    EXPECT_EQ(effects, 1);
}

TEST_F(Bullets, EndsAtItsMaximumDistance) {
    row.maxDistance = 2;
    const ObjRef<Bullet> arrow = shoot({200, kChest}, {900, kChest});
    ASSERT_TRUE(runWhileFlying(arrow));
    // One unit of distance is 64 pixels, so 2 end the flight at 328. The bullet stops in the first
    // frame past that, hence the window of 328 to 338.
    EXPECT_NEAR(arrow->getPositionX(), 200 + 128 + 5, 5);
}

TEST_F(Bullets, OnlyAUnitsBulletDamagesTheStronghold) {
    const Trap* camp = buildCamp(TT_Enemy, 600);
    shootFrom(build(defineStriker("tower"), TT_Player, 100), {200, kChest}, {900, kChest});
    shoot({200, kChest}, {900, kChest});
    ASSERT_TRUE(runUntilGone());
    // One hit of 10 is missing from 1000, the archer's; the tower's shot took nothing.
    EXPECT_EQ(camp->getHealth(), 990);
}

TEST_F(Bullets, WithoutItsShooterAUnitsBulletStopsAndATrapsFliesOnBothHarmless) {
    Trap* tower = build(defineStriker("tower"), TT_Player, 100);
    const Monster* victim = post(500);
    const ObjRef<Bullet> bolt = shootFrom(tower, {200, kChest}, {900, kChest});
    // Points the bolt at an ID that is not its tower's, as if the shooter were gone. It flies on
    // through the victim without harm, whereas the arrow stops short of the victim once the archer
    // is marked.
    static_cast<TrapBullet&>(*bolt).setTrapID(tower->getID() + 1);
    const ObjRef<Bullet> arrow = shoot({200, kChest}, {900, kChest});
    archer->setMarkToDelete(true);

    ASSERT_TRUE(runUntilGone());
    EXPECT_EQ(victim->getHealth(), 100);
    EXPECT_LT(arrow->getPositionX(), 500);
    EXPECT_GT(bolt->getPositionX(), 1400);
}

TEST_F(Bullets, ALobbedShellCrossesTheCrowdLiesStillAndThenExplodes) {
    row.bCross = true;
    row.topHeight = 0.1f;
    row.explodeRange = 1;
    row.explodeDelay = 0.5f;
    row.explodeHitScale = 2;
    row.maxHitNum = 2;
    const std::vector<Monster*> crowd{post(400), post(650), post(740), post(690), post(712)};
    const ObjRef<Bullet> shell =
        shootFrom(build(defineStriker("mortar"), TT_Player, 100), {200, kGround + 32}, {712, kGround + 32});

    ASSERT_TRUE(runWhileFlying(shell));
    EXPECT_NEAR(shell->getPositionX(), 718, 6.1f);
    // The delay of 0.5 s counts from the landing: at 0.45 s the shell still lies there, at 0.55 s
    // it explodes.
    run(0.45f);
    EXPECT_EQ(shell->getState(), BS_Stopped);
    run(0.1f);
    EXPECT_EQ(clipOf(shell->getSkeleton(), 0), "explode");
    ASSERT_TRUE(runUntilGone());
    // The flight harms nobody. The blast reaches 64 pixels and strikes two at most, for 10 * 2 =
    // 20: the units at 740 and 690 use up the limit before the one at 712 has its turn, and 650 is
    // out of reach.
    EXPECT_THAT(healthOf(crowd), ElementsAre(100, 100, 80, 80, 100));
}

TEST_F(Bullets, AnExplosiveHitStrikesTwiceAndFeedsItsShooter) {
    row.explodeRange = 2;
    row.explodeHitScale = 0.5f;
    row.maxHitNum = 9;
    row.addHealth = 7;
    archer->setHealth(50);
    const std::vector<Monster*> crowd{archer, post(500), post(560), post(620)};
    shoot({200, kChest}, {900, kChest});
    ASSERT_TRUE(runUntilGone());
    // The unit hit directly loses 10 and then 10 * 0.5 = 5 to the blast, its neighbour the 5
    // alone, and the one at 620 is too far off. The archer gains 7 once, however many were struck.
    EXPECT_THAT(healthOf(crowd), ElementsAre(57, 85, 95, 100));
}

TEST_F(Bullets, OneThatCannotFlyLandsOnItsTargetAtOnce) {
    const Monster* victim = post(500);
    // Half a pixel of horizontal way, and none for the stray, are too little for a flight; the
    // last shot has no speed. They are put on their targets at once, so the victim takes two hits
    // of 10 and the stray ends on its empty spot.
    shoot({500.5f, 400}, {500, kChest});
    const ObjRef<Bullet> stray = shoot({800, 400}, {800, kChest});
    row.speed = 0;
    shoot({200, kChest}, {500, kChest});
    step();
    EXPECT_EQ(victim->getHealth(), 80);
    EXPECT_EQ(stray->getPosition(), (Vec2{800, kChest}));
    EXPECT_TRUE(runUntilGone());
}

TEST_F(Bullets, MissingArtNeitherCrashesNorLeavesABulletBehind) {
    // A skeleton without the bullet's clips. The bullet must still be removed although no clip can
    // play to its end.
    row.json = loadSkeleton("plain", TestSkeleton());
    shoot({200, kChest}, {300, 0});
    EXPECT_TRUE(runUntilGone());

    row.json = "missing.json";
    EXPECT_FALSE(create(BT_Trap, {}, {}));
    EXPECT_TRUE(log.has("can't found skeleton file missing.json:"));
}

TEST_F(Bullets, AMissileThrowsAndBombsEnemiesAndHealsTheLiving) {
    row.explodeRange = 2;
    row.maxHitNum = 9;
    row.hitHealth = 10;
    row.hitFlyProbability = 1;
    row.hitFlySpeed = {2, 4};
    row.addHealth = 30;
    MonsterConfig& wall = defineDummy("wall");
    wall.career = kObstacleCareer;
    Monster* thrown = post(900);
    Monster* weak = post(950);
    weak->setHealth(5);
    Monster* frozen = post(960);
    frozen->setMarkToIgnoreStateChange(true);
    Monster* hurt = post(850, TT_Player);
    hurt->setHealth(50);
    Monster* fallen = post(850, TT_Player);
    fallen->setHealth(0);
    const std::vector<Monster*> crowd{thrown, weak, frozen, spawn(wall, TT_Enemy, 970), post(1100), hurt, fallen};

    dropMissile(900);
    ASSERT_TRUE(runUntil([&] { return bullets()[0]->getState() == BS_Exploding; }));
    // The hurt friend is healed by 30 to 80, while the fallen one stays at 0. The obstacle and the
    // unit that ignores state changes are left out, and 1100 lies beyond the blast's 128 pixels.
    EXPECT_THAT(healthOf(crowd), ElementsAre(81, 0, 100, 100, 100, 80, 0));
    EXPECT_THAT(floatingNumbers(), ElementsAre("-10", "-10", "-10", "-1", "+30"));
    EXPECT_EQ(thrown->getState(), MonsterState::BombFalldown);
    EXPECT_EQ(frozen->getState(), MonsterState::Walk);
    run(3);
    EXPECT_GT(thrown->getPositionX(), 950);
    // The weak unit is the one kill, credited to the missile's team.
    EXPECT_EQ(killsBy(TT_Player), 1);
}

TEST_F(Bullets, AMissilesPoisonTicksWithTheItemsOwnDamage) {
    AttachEffect& poison = defineEffect("poison");
    poison.addFlag(TEF_Poison);
    poison.poison = {.waitTime = 0.2f, .loopTime = 0.5f, .hitScale = 0.5f};
    row.attachEffect = &poison;
    row.explodeRange = 1;
    row.itemHitHealth = 14;
    const Monster* victim = post(900);
    dropMissile(900);
    run(3);
    // Each tick takes half of the item's 14, which is 7, and two ticks fall within the three
    // seconds.
    EXPECT_EQ(victim->getHealth(), 100 - 2 * 7);
}

int countNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.getChildren()) count += countNodes(*child);
    return count;
}

TEST_F(Bullets, ALongCrowdedBattleLeavesNoNodeBehind) {
    AttachEffect& burn = defineTint("burn", kRed);
    burn.addFlag(TEF_Poison);
    burn.poison = {.waitTime = 0.2f, .loopTime = 0.3f, .hitScale = 0.2f};
    burn.attachment = {.bone = "Head", .json = "bullet.json", .atlas = "", .skin = "", .animation = "normal"};
    AttachEffect& charm = defineEffect("charm");
    charm.addFlag(TEF_BetrayTeam);
    HitEffectConfig* spark = HitEffectConfig::create();
    spark->json = "bullet.json";
    spark->hitAnim = "hit";
    row.topHeight = 0.3f;
    row.explodeRange = row.explodeHitScale = 1;
    row.maxHitNum = row.maxBullet = 3;
    row.attachEffect = &burn;

    MonsterConfig& brawler = defineUnit("brawler");
    brawler.hitEnemyEffectSmall = brawler.hitEnemyEffectBig = spark;
    brawler.bNoInjury = false;
    brawler.hitFlyProbability = 0.3f;
    brawler.hitFlySpeed = {1, 3};
    MonsterConfig& bomber = defineUnit("bomber");
    bomber.bullet = &row;
    bomber.attackDistance = bomber.realAttackDistance = 4;
    TrapConfig& tower = defineStriker("tower");
    tower.hitInfo.bulletConfig = &row;
    tower.hitInfo.coolDown = 0.2f;
    TrapConfig& siren = defineStriker("siren");
    siren.attachEffect = &charm;
    siren.hitInfo.coolDown = 1;

    restartLane();
    build(tower, TT_Enemy, 1000);
    build(siren, TT_Player, 900);
    // Counted once the traps stand and before any unit is spawned, so whatever is above this
    // number at the end was left by the battle.
    const int base = countNodes(scene());
    for (int wave = 0; wave < 30; ++wave) {
        for (const MonsterConfig* kind : {&brawler, &bomber}) {
            spawn(*kind, TT_Player, 600, static_cast<float>(wave % 5) / 5);
            spawn(*kind, TT_Enemy, 1300, static_cast<float>(wave % 4) / 4);
        }
        run(0.5f);
    }
    ASSERT_TRUE(runUntil([&] { return units().empty(); }, 180));
    // Gives the last bullets, effects and floating numbers time to go after the last unit is gone.
    run(3);

    // Guards the node count against an idle battle, which would pass it without testing anything.
    EXPECT_GT(killsBy(TT_Player) + killsBy(TT_Enemy), 60);
    EXPECT_EQ(countNodes(scene()), base);
    EXPECT_EQ(failedAssertionCount(), 0);
}

}  // namespace
}  // namespace lanehold

// Units that keep to a place or a side: in barracks, asleep, on guard, steered or betrayed.

#include "game/battle/RoadLevelLayer.h"
#include "game/combat/DamageRules.h"
#include "game/combat/SpecialEffect.h"
#include "game/config/PresetMonsterConfig.h"
#include "game/core/AvatarSkeleton.h"
#include "game/hud/UIHero.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterFSM.h"
#include "game/support/LaneTest.h"

namespace lanehold {
namespace {

using enum MonsterState;

// Fixture for units tied to a place. Both rows are defined along with the fixture because barracks
// and presets look up "soldier" by name, and a test may change a row up to the moment it spawns
// from it.
class Posts : public LaneTest {
protected:
    /// Takes in one unit between x 436 and 564; an enemy left of 692 alerts it.
    Trap* buildBarrack(int guards = 0) {
        // The ranges are in tiles around x 500: one tile either way gives 436 and 564, and three
        // tiles ahead give 692.
        TrapConfig& row = defineTrap("barrack");
        row.barrack = {.bEnable = true,
                       .capacity = 1,
                       .rangeLeft = -1,
                       .rangeRight = 1,
                       .alertLine = 3,
                       .guardName = "soldier",
                       .guardNum = guards,
                       .guardPosition = ""};
        return build(row, TT_Player, 500);
    }

    /// At the middle of the lane, x 960.
    Monster* preset(TeamType team, bool backWalk, bool defense) {
        auto* config = PresetMonsterConfig::create();
        PresetMonsterItemConfig& item = config->items.emplace_back();
        item.name = "soldier";
        item.xPos = item.yPos = 0.5f;
        item.team = team;
        item.isBackWalk = backWalk;
        item.isDefense = defense;
        MonsterController::addPresetNpc(now(), config, &road());
        // The newest unit is taken to be the preset. On a lane that already holds units, a skipped
        // preset would return one of those instead of null, so a test for null needs an empty
        // lane.
        return units().empty() ? nullptr : units().back();
    }

    static bool isInside(const Monster* unit) {
        return unit->getState() == InBarrackWalk || unit->getState() == InBarrackStand;
    }

    MonsterConfig& soldier = defineUnit("soldier");
    MonsterConfig& dummy = defineDummy("dummy");
};

// The barrack has room for one, and its guard does not use up that room. The first soldier enters
// at 436 and paces up to 64 pixels either side of 500. The second finds the barrack full and walks
// on past it.
TEST_F(Posts, ABarrackKeepsWhatItHasRoomForUntilItClosesAndItsGuardEvenThen) {
    Trap* barrack = buildBarrack(1);
    const Monster* first = spawn(soldier, TT_Player, 420);
    const Monster* second = spawn(soldier, TT_Player, 300);
    ASSERT_TRUE(runUntil(first, InBarrackWalk));
    const Monster* guard = units().back();
    for (int lap = 0; lap < 20; ++lap) {
        run(1);
        ASSERT_TRUE(isInside(first));
        ASSERT_NEAR(first->getPositionX(), 500, 66);
        ASSERT_EQ(guard->getState(), InBarrackStand);
    }
    EXPECT_GT(second->getPositionX(), 1000);

    // Closing sends out the visitor but not the guard. The visitor is still close by when the
    // barrack opens again, so only the rule against a second visit keeps it walking.
    barrack->getBarrackInfo().setOpen(false);
    run(0.1f);
    EXPECT_EQ(first->getCurrentBarrackID(), Monster::kNone);
    EXPECT_EQ(guard->getState(), InBarrackStand);
    barrack->getBarrackInfo().setOpen(true);
    run(0.1f);
    EXPECT_EQ(first->getState(), Walk) << "nobody goes in twice";
}

// All three stand inside the entry range when the barrack first looks, so the free room has to be
// counted again after each one is let in. Checking it once for the whole frame would admit three.
TEST_F(Posts, UnitsReachingABarrackInOneFrameTakeOnlyTheRoomItHas) {
    Trap* barrack = buildBarrack();
    for (float x : {480.0f, 500.0f, 520.0f}) spawn(soldier, TT_Player, x);
    run(0.5f);
    int inside = 0;
    for (const Monster* unit : units(TT_Player)) inside += isInside(unit) ? 1 : 0;
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(barrack->getBarrackInfo().getCurContainNum(), 1);
}

// The alert line itself is still outside: an enemy at exactly 692 disturbs nobody, and one at 691
// empties the barrack. Unlike closing, an alert brings out the guard too.
TEST_F(Posts, AnEnemyPastTheAlertLineBringsEveryoneOut) {
    Trap* barrack = buildBarrack(1);
    run(0.1f);
    spawn(soldier, TT_Player, 500);
    Monster* enemy = spawn(dummy, TT_Enemy, 692);
    run(0.5f);
    ASSERT_EQ(units(TT_Player).size(), 2U);
    for (const Monster* unit : units(TT_Player)) EXPECT_TRUE(isInside(unit));

    enemy->setPositionX(691);
    run(0.1f);
    EXPECT_EQ(barrack->getState(), TS_Alert);
    for (const Monster* unit : units(TT_Player)) EXPECT_FALSE(isInside(unit));
}

// A throw takes the unit out without passing through the normal exit, so its place must be given
// back by the next frame or the barrack would stay full for good.
TEST_F(Posts, AUnitKnockedOutOfABarrackFreesItsPlace) {
    Trap* barrack = buildBarrack();
    Monster* unit = spawn(soldier, TT_Player, 500);
    run(0.1f);
    ASSERT_TRUE(barrack->getBarrackInfo().isFull());
    throwMonster(now(), unit, FT_FlyStand, {100, 100});
    step();
    EXPECT_FALSE(barrack->getBarrackInfo().isFull());
}

TEST_F(Posts, ASleeperWakesOnlyForAnEnemyInViewAhead) {
    const Monster* sleeper = preset(TT_Enemy, false, false);
    EXPECT_TRUE(isNear(sleeper->getPosition(), {960, 166.4f}));
    Monster* visitor = spawn(dummy, TT_Player, 0);
    // The sleeper at 960 faces left. A visitor at 970 is near but behind it, one at 704 is exactly
    // 256 pixels away and not yet seen, and one at 705 wakes it. The waking case has to come last,
    // as the same sleeper serves all three.
    for (const auto& [x, state] : {std::pair{970.0f, Sleep}, {704.0f, Sleep}, {705.0f, WalkToNpc}}) {
        visitor->setPositionX(x);
        step();
        EXPECT_EQ(sleeper->getState(), state) << "visitor at " << x;
    }
}

// The preset without a team comes first, while the lane is empty, so the helper's null does mean
// that nothing was created.
TEST_F(Posts, ABackWalkerGoesHomeAndOffTheLaneAndAPresetOfNoTeamIsSkipped) {
    EXPECT_EQ(preset(TT_Both, false, false), nullptr);
    EXPECT_TRUE(log.has("no team -1"));

    // Ten tiles a second is 640 pixels, so the walker goes from 960 to 1600 in the first second
    // and passes the lane's end at 1920 in the next. Walking home wins over the defence flag set
    // with it, and leaving this way counts as nobody's kill.
    soldier.walkSpeed = 10;
    const Monster* walker = preset(TT_Enemy, true, true);
    EXPECT_FALSE(walker->getIsStay());
    run(1);
    EXPECT_NEAR(walker->getPositionX(), 1600, 12);
    run(1);
    EXPECT_TRUE(units().empty());
    EXPECT_EQ(killsBy(TT_Player), 0);
}

// The post is at 960 and the defender is moved 80 pixels off it. It stays there until an enemy
// comes into view, then runs back and stops 31 pixels short, at 991. Both sides come back from the
// right, so the end position is the same for either.
TEST_F(Posts, ADefenderOfEitherSideRunsBackToItsPostAndFightsFromThere) {
    soldier.attackCooldown = 0;
    for (const TeamType team : {TT_Player, TT_Enemy}) {
        restartLane();
        const auto forward = static_cast<float>(getTeamDirection(team));
        Monster* defender = preset(team, false, true);
        defender->setPositionX(1040);
        run(0.5f);
        EXPECT_EQ(defender->getPositionX(), 1040) << "it goes back only with an enemy in view";

        Monster* enemy = spawn(dummy, getEnemyTeam(team), 1040 + 200 * forward);
        run(1);
        EXPECT_EQ(defender->getState(), StayDefense);
        EXPECT_NEAR(defender->getPositionX(), 991, 1.5f);
        // It must end up facing the enemy's side, even though one of the two teams had to turn
        // round to run back.
        EXPECT_EQ(defender->getAvatar()->getScaleX(), forward);

        enemy->setPositionX(991 + 50 * forward);
        run(0.4f);
        EXPECT_EQ(enemy->getHealth(), 95);
        // The enemy is now far out of view, and the defender must keep its post and not set off
        // after it.
        enemy->setPositionX(50);
        run(1);
        EXPECT_EQ(defender->getState(), StayDefense);
    }
}

// With no button held, even a hero put into HeroMoveForward comes to a stand. An enemy 100 pixels
// off is in view but out of reach, so the hero does not go to it. At 50 pixels it strikes and then
// stands again.
TEST_F(Posts, AHeroLeftAloneStandsAndStrikesOnlyWhatIsInReach) {
    soldier.bUserControl = true;
    Monster* hero = spawn(soldier, TT_Player, 500);
    MonsterFSM::enterState(hero, HeroMoveForward, now());
    Monster* enemy = spawn(dummy, TT_Enemy, 600);
    run(1);
    EXPECT_EQ(hero->getState(), HeroStand);
    EXPECT_EQ(hero->getPositionX(), 500);

    enemy->setPositionX(550);
    run(0.9f);
    EXPECT_EQ(enemy->getHealth(), 90);
    EXPECT_EQ(hero->getState(), HeroStand);
}

TEST_F(Posts, AHeroWalksWhileAButtonIsHeldAndOnTheMoveAttacksOnlyTheCamp) {
    // The pad asks the battle layer for the hero. This one has no lane, which leaves the states to notice the buttons.
    const RoadLevelLayer battle;
    UIHero* pad = add(UIHero::create());
    const auto button = [pad](const char* name, ControlEvent event) { pad->resolveControlHandler(name)(pad, event); };
    soldier.bUserControl = true;
    const Trap* camp = buildCamp(TT_Enemy, 700);
    Monster* hero = spawn(soldier, TT_Player, 500);
    MonsterFSM::enterState(hero, HeroStand, now());

    // One second of walking left covers 64 pixels, from 500 to 436. The second after the release
    // adds nothing, and the hero backs away without turning round.
    button("btnLeftSelector", ControlEvent::Down);
    run(1);
    button("btnLeftSelector", ControlEvent::UpInside);
    run(1);
    EXPECT_NEAR(hero->getPositionX(), 436, 2);
    EXPECT_EQ(hero->getDirection(), 1);

    // The way right leads past this unit, well within reach. The hero must leave it whole and stop
    // about 63 pixels short of the camp at 700.
    const Monster* bystander = spawn(dummy, TT_Enemy, 520);
    button("btnRightSelector", ControlEvent::Down);
    ASSERT_TRUE(runUntil([&] { return camp->getHealth() < 1000; }));
    EXPECT_NEAR(hero->getPositionX(), 637, 1.5f);
    EXPECT_EQ(bystander->getHealth(), 100);

    pad->releaseButtons();
    hero->setPositionX(10);
    button("btnLeftSelector", ControlEvent::Down);
    run(1);
    EXPECT_TRUE(units(TT_Player).empty()) << "a hero walked off the lane is gone";
}

// The charmed unit strikes the comrade 50 pixels away. The charm runs out before a second blow can
// land, so the comrade stays at 90 and the traitor walks left again with its first team.
TEST_F(Posts, ABetrayedUnitFightsItsOwnSideUntilTheCharmEnds) {
    AttachEffect& charm = defineEffect("charm");
    charm.addFlag(TEF_BetrayTeam);
    Monster* traitor = spawn(soldier, TT_Enemy, 900);
    const Monster* comrade = spawn(dummy, TT_Enemy, 950);
    attachTrapEffect(now(), build(defineTrap("totem"), TT_Player, 300), traitor, &charm);
    EXPECT_EQ(traitor->getTeamID(), TT_Player);
    run(0.9f);
    EXPECT_EQ(comrade->getHealth(), 90);

    run(2);
    EXPECT_EQ(comrade->getHealth(), 90);
    EXPECT_LT(traitor->getPositionX(), 850);
    // The unit must also be filed under its old side again. Otherwise its own comrade would still
    // be listed here as an enemy.
    EXPECT_EQ(traitor->getContainer()->collectEnemies(0, kLaneLength).size(), 0U);
}

// The effect has to last as long as the unit stays in range of a working trap, and end one frame
// after that stops being true. The unit stands at 550, inside the tile either side of 500, and 600
// is outside.
TEST_F(Posts, ARangeEffectEndsWhenTheUnitLeavesOrTheTrapRestsOrGoes) {
    TrapConfig& row = defineTrap("mist");
    row.activeRange = {-1, -1, 2, 3};
    const AttachEffect& damp = defineEffect("damp");
    const std::function<void(Trap*, Monster*)> endings[] = {
        [](Trap*, Monster* unit) { unit->setPositionX(600); },
        [&](Trap* trap, Monster*) { TrapFSM::enterState(trap, TS_Waiting, now()); },
        [](Trap* trap, Monster*) { trap->setID(trap->getID() + 1000); },
    };
    for (const auto& end : endings) {
        restartLane();
        Trap* trap = build(row, TT_Player, 500);
        const int id = trap->getID();
        TrapFSM::enterState(trap, TS_Closed, now());
        Monster* unit = spawn(dummy, TT_Enemy, 550);
        attachTrapRangeEffect(now(), trap, unit, &damp);
        run(1.5f);
        ASSERT_TRUE(unit->hasTrapEffect(id));
        end(trap, unit);
        step();
        EXPECT_FALSE(unit->hasTrapEffect(id));
    }
}

}  // namespace
}  // namespace lanehold

/*
 * Covers the buildings that do more than strike: manual traps, crypts, barracks, gold mines,
 * totems and enemy camps. The tests share one row, which they fill in for the kind under test
 * before building a trap from it; several change the row afterwards, and the built trap follows.
 * Taps and dead calls go through InputCommand, time through run() and step(), and the results are
 * read from the trap, the units on the road and the player's purse. A manual use goes from a tap
 * through TS_ManualWait back to TS_Waiting, where the charge grows from zero again.
 */
#include <gmock/gmock.h>

#include <string>

#include "CombatTest.h"
#include "game/battle/InputCommand.h"
#include "game/combat/DamageRules.h"
#include "game/combat/TrapController.h"
#include "game/combat/TrapPart.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

class TrapKinds : public CombatTest {
protected:
    bool tapTrap(Trap* trap) { return InputCommand::touchTrap(now(), trap, InputCommand::TK_Body); }

    // Gives the last temporary trap on the road, or null if there is none, so it also serves as
    // the check that one has gone.
    Trap* tempTrap() {
        Trap* found = nullptr;
        road().forEachTrap([&](Trap* trap) { found = trap->getTemp() ? trap : found; });
        return found;
    }

    void makeManual() {
        row.manual.bEnable = true;
        row.manual.chargeTime = 1;
        row.manual.useTime = 4;
        row.manual.tempTrap = defineStriker("flame").name;
        row.manual.attackTrapUpgradeID = "fire";
    }

    /// Raises up to two ghosts by itself within five tiles, and four by hand.
    Trap* buildCrypt() {
        defineDummy("ghost");
        row.undead = {.bEnable = true,
                      .chargeTime = 1,
                      .useThreshold = 0.5f,
                      .autoCallLimitNum = 2,
                      .autoCallMonsterName = "ghost",
                      .autoRangeLeft = -5,
                      .autoRangeRight = 5,
                      .manualCallNum = 4,
                      .manualCallRangeLeft = -1,
                      .manualCallRangeRight = 1,
                      .manualCallMonsterName = "ghost"};
        return build(row, TT_Player, 1000);
    }

    // Leaves a corpse at x: the unit is posted alive and then loses its health, since a crypt
    // needs a death to work on.
    void fell(float x) { post(x)->setHealth(0); }

    /// Two guards, five seconds each, and room for four within a tile.
    Trap* buildBarrack(TeamType team) {
        // The two bones are the guards' posts: the pattern post{1} is filled in with the guard's
        // place, counted from 0.
        row.spriteInfo.file = loadSkeleton("hall", TestSkeleton().bone("post0", {-30, 20}).bone("post1", {30, 90}));
        row.barrack = {.bEnable = true,
                       .capacity = 4,
                       .rangeLeft = -1,
                       .rangeRight = 1,
                       .alertLine = 3,
                       .guardName = "dummy",
                       .guardLevel = 1,
                       .guardNum = 2,
                       .guardBornTime = 5,
                       .guardPosition = "post{1}"};
        return build(row, team, 500);
    }

    TrapConfig& row = defineTrap("building");
};

TEST_F(TrapKinds, BonesAndTouchBoxesFollowTheTrapsScale) {
    row.spriteInfo.scale = 2;
    const Trap* trap = build(row, TT_Player, 500);
    // Scrolling the road must not matter, as bone points and touch boxes are measured from the
    // trap itself.
    road().setPositionX(-300);
    Vec2 point;
    Vec2 direction;
    EXPECT_TRUE(trap->getBonePoint("ui", point, direction));
    EXPECT_EQ(point, (Vec2{0, 240}));
    EXPECT_FALSE(trap->getBonePoint("flag", point, direction));
    // The box is doubled like the bone: 79 lies inside and 81 outside, so its edge is near 80,
    // which is 40 before scaling.
    EXPECT_TRUE(trap->isPointInBoundingBox({79, 239}, "touch"));
    EXPECT_FALSE(trap->isPointInBoundingBox({81, 100}, "touch"));
    EXPECT_FALSE(trap->isPointInBoundingBox({0, 100}, "touch1"));
}

TEST_F(TrapKinds, ChargesByItsKindsTimeWhichTheShopItemHalves) {
    row.manual.chargeTime = 10;
    Trap* trap = build(row, TT_Player, 500);
    // Starts from an empty charge each time, so the result is the share of the full charge gained
    // in dt, such as 1 / 10 = 0.1.
    const auto gainIn = [&](float dt) {
        trap->setEnergy(0);
        TrapController::tickTrap(now(), dt, trap);
        return trap->getEnergy();
    };
    EXPECT_FLOAT_EQ(gainIn(1), 0.1f);
    // The row is changed after the trap was built and counts at once. The crypt's time of 5 goes
    // before the manual 10, and the totem's 4 goes before both.
    row.undead.bEnable = true;
    row.undead.chargeTime = 5;
    EXPECT_FLOAT_EQ(gainIn(1), 0.2f);
    row.buff.bEnable = true;
    row.buff.chargeTime = 4;
    EXPECT_FLOAT_EQ(gainIn(1), 0.25f);
    PlayerInfo::shared()->goodsService |= PI_SkillCDReduce;
    EXPECT_FLOAT_EQ(gainIn(1), 0.5f);
    // Three seconds at 0.5 each would make 1.5, but the charge stops at 1.
    EXPECT_EQ(gainIn(3), 1);
    // A charge time of zero means full at once, even in a tick of no length, and must not end in a
    // division by zero.
    row.buff.chargeTime = 0;
    EXPECT_EQ(gainIn(0), 1);
}

TEST_F(TrapKinds, ATemporaryTrapFollowsTheFingerAndStrikesUntilTheChargeIsSpent) {
    makeManual();
    row.spriteInfo.file = loadSkeleton("brazier", TestSkeleton().clip("fuel0", 1));
    row.spriteInfo.stateAnim = "fuel{1}";
    Trap* trap = build(row, TT_Player, 200);
    const Monster* victim = post(1000);
    EXPECT_FALSE(tapTrap(trap));
    run(1.1f);
    ASSERT_TRUE(tapTrap(trap));
    // Without a finger on the road the tapped trap goes on waiting; nothing is spent yet.
    run(1);
    EXPECT_EQ(trap->getState(), TS_ManualWait);

    trap->setManualTouch(true);
    trap->setManualTouchPos({400, 300});
    ASSERT_TRUE(runUntil(trap, TS_ManualTempTrap));
    const float start = now();
    ASSERT_TRUE(tempTrap());
    // The touch is an offset from the trap, 200 + 400 = 600. Its height of 300 is dropped, as the
    // temporary trap stands on the ground.
    EXPECT_EQ(tempTrap()->getPosition(), (Vec2{600, kGround}));
    EXPECT_EQ(tempTrap()->getUpgradeID(), "fire");

    // The new goal is 200 + 800 = 1000. A move covers a tenth of what is left: 40 of 400, then 36
    // of 360. The first frame brings no move and the next brings two, so moves follow a time step
    // of their own and not the frames.
    trap->setManualTouchPos({800, 0});
    step();
    EXPECT_EQ(tempTrap()->getPositionX(), 600);
    step(0.025f);
    EXPECT_NEAR(tempTrap()->getPositionX(), 600 + 40 + 36, 0.01f);
    run(1);
    EXPECT_EQ(victim->getHealth(), 90);

    trap->setManualTouch(false);
    step();
    trap->setManualTouch(true);
    // This would call the trap back to x 200 if a new touch could take hold of it again.
    trap->setManualTouchPos({});
    run(1);
    EXPECT_NEAR(tempTrap()->getPositionX(), 1000, 0.1f) << "once let go it stays";

    ASSERT_TRUE(runUntil(trap, TS_Waiting));
    // The use time of 4 seconds runs from the moment the temporary trap appears, whether or not
    // the finger stays down.
    EXPECT_NEAR(now() - start, 4, 2 * kFrameTime);
    EXPECT_EQ(clipOf(trap->getTrapPart(false, 0)->getSkeleton(), 2), "fuel0");
    run(0.5f);
    EXPECT_FALSE(tempTrap());
    // The charge was spent when the use ended, and half a second of a one second charge time has
    // passed since.
    EXPECT_NEAR(trap->getEnergy(), 0.5f, 0.02f);
}

TEST_F(TrapKinds, AManualTrapWithoutUseTimeOrTemporaryRowEndsAtOnce) {
    makeManual();
    row.manual.useTime = 0;
    row.manual.tempTrap = "unknown";
    Trap* trap = build(row, TT_Player, 200);
    trap->setEnergy(1);
    // Enters the state directly, without a tap. Neither the unknown row nor the use time of zero
    // may leave the trap stuck: a tick of no length spends the charge and ends the use.
    TrapFSM::enterState(trap, TS_ManualTempTrap, now());
    EXPECT_FALSE(tempTrap());
    TrapFSM::tickState(trap, now(), 0);
    EXPECT_EQ(trap->getEnergy(), 0);
    EXPECT_EQ(trap->getState(), TS_Waiting);
}

TEST_F(TrapKinds, ACryptRaisesTheFallenInRangeUpToItsLimit) {
    buildCrypt();
    post(1000);
    // Five tiles of 64 pixels reach from 680 to 1320, both ends included, so 679 is left out. The
    // corpse at 1100 is nearer than the two that are raised but fell after them, and the limit of
    // two is reached.
    for (const float x : {679.0f, 680.0f, 1320.0f, 1100.0f}) fell(x);
    run(3);
    ASSERT_EQ(units(TT_Player).size(), 2u);
    // A ghost appears 48 pixels to the left of its corpse.
    EXPECT_EQ(units(TT_Player)[0]->getPositionX(), 680 - 48);
    EXPECT_EQ(units(TT_Player)[1]->getPositionX(), 1320 - 48);

    fell(900);
    run(3);
    EXPECT_EQ(units(TT_Player).size(), 2u);

    // With one ghost gone there is room for just one of the next two corpses, and the first to
    // fall gets it.
    units(TT_Player)[0]->setHealth(0);
    fell(900);
    fell(950);
    run(3);
    ASSERT_EQ(units(TT_Player).size(), 2u);
    EXPECT_EQ(units(TT_Player)[1]->getPositionX(), 900 - 48);
}

TEST_F(TrapKinds, ACryptRaisesAroundTheFingerByItsCharge) {
    Trap* crypt = buildCrypt();
    // Just under the use threshold of 0.5 the tap is refused; exactly at it the tap is taken.
    crypt->setEnergy(0.49f);
    EXPECT_FALSE(tapTrap(crypt));
    crypt->setEnergy(0.5f);
    ASSERT_TRUE(tapTrap(crypt));
    crypt->setManualTouch(true);
    crypt->setManualTouchPos({-400, 0});
    run(1);
    EXPECT_EQ(crypt->getState(), TS_ManualWait);

    InputCommand::manualDeadCall(now(), crypt);
    // Half a charge raises half of the four: 4 * 0.5 = 2. The second spent waiting did not add to
    // the charge, or there would be more. They rise around the finger at 1000 - 400 = 600, within
    // one tile.
    ASSERT_EQ(units(TT_Player).size(), 2u);
    for (const Monster* ghost : units(TT_Player)) EXPECT_NEAR(ghost->getPositionX(), 600, 64);
    ASSERT_TRUE(runUntil(crypt, TS_Waiting, 0.2f));
    EXPECT_FALSE(crypt->getManualTouch());
    run(0.5f);
    EXPECT_NEAR(crypt->getEnergy(), 0.5f, 0.02f);
}

TEST_F(TrapKinds, ACalledOffDeadCallDoesNotLetTheCryptExceedItsLimit) {
    Trap* crypt = buildCrypt();
    crypt->setEnergy(1);
    fell(900);
    fell(950);
    // Leaves the first two corpses only a moment before the tap interrupts the crypt. Whatever was
    // under way by then has to stay counted, so that the two later corpses find no room, and the
    // count of waiting calls must come back to 0.
    run(0.2f);
    ASSERT_TRUE(tapTrap(crypt));
    InputCommand::closeManualDeadCall(now(), crypt);
    fell(1000);
    fell(1050);
    run(4);
    EXPECT_EQ(units(TT_Player).size(), 2u);
    EXPECT_EQ(crypt->getDeadCallInfo().getWaitToAutoNum(), 0);
}

TEST_F(TrapKinds, ABarrackPostsGuardsOfItsOwnTeamAndReplacesTheFallen) {
    for (const TeamType team : {TT_Player, TT_Enemy}) {
        SCOPED_TRACE(team);
        restartLane();
        buildBarrack(team);
        // Guards come one at a time, five seconds each: none at 4.9 seconds, one at 9.9. The 12
        // seconds after that would do for more, but guardNum stops them at two.
        run(4.9f);
        EXPECT_TRUE(units().empty());
        run(5);
        EXPECT_EQ(units().size(), 1u);
        run(12);
        ASSERT_EQ(units().size(), 2u);
        ASSERT_EQ(units(team).size(), 2u);
        EXPECT_TRUE(isNear(units()[0]->getPosition(), {470, 148}));
        // The first guard stands at his bone, 20 above a ground of 128. The second bone would give
        // 218, yet the guard stands at 204.8, so a bone's height is not taken over unchanged.
        EXPECT_TRUE(isNear(units()[1]->getPosition(), {530, 204.8f}));
        EXPECT_EQ(units()[0]->getDirection(), getTeamDirection(team));

        units()[0]->setHealth(0);
        run(6.5f);
        ASSERT_EQ(units().size(), 2u);
        // The newcomer is last in the list but takes the post of the fallen guard, not a new one.
        EXPECT_TRUE(isNear(units()[1]->getPosition(), {470, 148}));
    }
}

TEST_F(TrapKinds, ABarrackWithoutItsPanelOrItsGuardsAvatarStillShelters) {
    Trap* barrack = buildBarrack(TT_Player);
    // A barrack must do without its panel node. The guard's avatar cannot be loaded either, so no
    // guard appears and none is counted, while the lodger is still let in.
    barrack->getBarrackInfo().setUiNode(nullptr);
    defineDummy("bodiless").avatar = "none.lua";
    row.barrack.guardName = "bodiless";
    post(500, TT_Player);
    run(6);
    EXPECT_EQ(getGuardNum(barrack), 0);
    EXPECT_EQ(barrack->getBarrackInfo().getCurContainNum(), 1);
}

TEST_F(TrapKinds, AnIntruderEmptiesABarrackAndShutsItsDoor) {
    Trap* barrack = buildBarrack(TT_Player);
    row.barrack.guardNum = 1;
    const Monster* lodger = post(500, TT_Player);
    run(6);
    EXPECT_EQ(getGuardNum(barrack), 1) << "a lodger takes no guard's post";
    EXPECT_EQ(barrack->getBarrackInfo().getCurContainNum(), 1);

    // One pixel inside the alert line, which is three tiles from the barrack, at 692.
    post(500 + 3 * 64 - 1);
    // The alert lasts about five seconds: it still holds at 4.9, with the lodger already sent out
    // and the door open, and has turned into closing at 5.1.
    run(4.9f);
    EXPECT_EQ(barrack->getState(), TS_Alert);
    EXPECT_EQ(lodger->getCurrentBarrackID(), Monster::kNone);
    EXPECT_TRUE(barrack->getBarrackInfo().getOpen());
    run(0.2f);
    EXPECT_EQ(barrack->getState(), TS_Closing);
    EXPECT_FALSE(barrack->getBarrackInfo().getOpen());
    EXPECT_FALSE(barrack->getBarrackInfo().getAlart());
    run(5.1f);
    EXPECT_EQ(barrack->getState(), TS_Closed);
}

TEST_F(TrapKinds, AMineFillsUpAndPaysOnATap) {
    PlayerBattleData* purse = BattleLevelDataManager::shared()->getPlayerBattleData();
    purse->initResourceData(1000, 0, 0);
    row.goldmine = {.bEnable = true, .capacity = 25, .loopTime = 2, .money = 10};
    Trap* mine = build(row, TT_Player, 500);
    run(3);
    // The first 10 are there at once and the next after two seconds, which makes 20 at three
    // seconds.
    EXPECT_EQ(mine->getGoldMineInfo().money, 20);
    run(6);
    tapTrap(mine);
    // Nine seconds would yield 50, but the mine holds no more than its capacity of 25. The tap
    // moves all of it to the purse.
    EXPECT_EQ(purse->getBattleRes(), 25);
    EXPECT_EQ(mine->getGoldMineInfo().money, 0);
}

TEST_F(TrapKinds, ATotemBuffsTheListedCareersOfItsOwnTeam) {
    AttachEffect& fury = defineEffect("fury");
    fury.addFlag(TEF_HitScale);
    fury.hitScale = 2;
    row.buff = {.bEnable = true, .chargeTime = 1, .career = {1}, .manualEffect = "fury"};
    MonsterConfig& other = defineDummy("other");
    other.career = 2;
    Trap* totem = build(row, TT_Player, 500);
    Monster* listed = post(900, TT_Player);
    Monster* unlisted = spawn(other, TT_Player, 900);
    // Has the same career as the listed unit, so only its team keeps the buff away.
    Monster* enemy = post(1200);
    run(1.1f);

    tapTrap(totem);
    EXPECT_EQ(getEffectHitScale(listed), 2);
    EXPECT_EQ(getEffectHitScale(unlisted), 1);
    EXPECT_EQ(getEffectHitScale(enemy), 1);
    run(1.1f);
    EXPECT_EQ(getEffectHitScale(listed), 1);
}

TEST_F(TrapKinds, ACampFlinchesCrumblesByStagesAndBreaksOnce) {
    // Each skin has its wall in another place, which a hit test can see.
    TestSkeleton look;
    look.slot("wall", "root", "wall").clip("flinch", 1).clip("ruin", 1);
    for (const int stage : {1, 2, 3}) {
        const int x = stage * 100;
        // Puts a box 18 wide at x 100, 200 or 300, depending on the skin. A hit at stage * 100
        // therefore shows which skin is worn.
        look.document()["skins"]["stage" + std::to_string(stage)]["wall"]["wall"] = Jbin::object(
            {{"type", "boundingbox"}, {"vertices", Jbin::array({x - 9, -9, x + 9, -9, x + 9, 9, x - 9, 9})}});
    }
    row.spriteInfo.file = loadSkeleton("fort", look);
    row.spriteInfo.skin = "stage{1}";
    row.spriteInfo.animates[indexOf(TrapAnimation::Injury)] = "flinch";
    // The number after the @ is the track: the clip is looked up on track 3 below, while the plain
    // flinch plays on track 0.
    row.spriteInfo.animates[indexOf(TrapAnimation::Broken)] = "ruin@3";
    row.health = 100;
    row.enemyResistance[dummy.career] = 0.55f;
    watchStar(SCT_BuildingsDestroyed);
    Trap* camp = buildCamp(row, TT_Enemy, 1800);
    const SkeletonWrapper* skeleton = camp->getTrapPart(false, 0)->getSkeleton();

    // With 100 as full health, the first stage holds above 80, the second above 30 and the third
    // from there down. The last pair shows that a camp that regains health also gets its earlier
    // look back.
    for (const auto& [health, stage] : {std::pair{100, 1}, {81, 1}, {80, 2}, {31, 2}, {30, 3}, {90, 1}}) {
        camp->setHealth(health);
        step();
        EXPECT_TRUE(camp->isPointInBoundingBox({static_cast<float>(stage) * 100, 0}, "wall")) << health;
    }

    Monster* raider = post(100, TT_Player);
    camp->setHealth(6);
    hitTrap(camp, raider, now());
    // A hit takes 5 here, after the resistance for the raider's career: from 6 to 1, and below to
    // -4 and -9.
    EXPECT_EQ(camp->getHealth(), 1);
    EXPECT_TRUE(camp->getHit());
    EXPECT_EQ(clipOf(skeleton, 0), "flinch");
    EXPECT_EQ(camp->getState(), TS_Waiting);

    hitTrap(camp, raider, now());
    // Lands on a camp already at -4. Health still drops, but the destroyed building must count
    // only once towards the star.
    hitTrap(camp, raider, now());
    run(1);
    EXPECT_EQ(camp->getHealth(), -9);
    EXPECT_EQ(camp->getState(), TS_Broken);
    EXPECT_EQ(clipOf(skeleton, 3), "ruin");
    EXPECT_EQ(starProgress(), 1);
}

}  // namespace
}  // namespace lanehold

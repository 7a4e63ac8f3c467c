/*
 * Tries each skill in two steps: `choose` looks for targets, stores them in the caster's slot and
 * returns their number, and `act` carries the skill out. One caster stands at 500 on the player's
 * side, and units are posted just inside and just outside a skill's reach. Distances given in
 * tiles count 64 lane units each.
 */
#include <gmock/gmock.h>

#include "CombatTest.h"
#include "game/combat/Bullet.h"
#include "game/combat/SkillController.h"
#include "game/combat/SpecialEffect.h"
#include "game/config/SkillConfig.h"
#include "game/monsters/MonsterFSM.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Skills : public CombatTest {
protected:
    /// Gives the caster a skill of that kind.
    template <class Kind>
    Kind& learn() {
        // The caster was spawned before the test body runs, so its slot is pointed at the new
        // skill as well as the row. Both share one object, so later changes through the returned
        // reference reach the caster.
        Kind* skill = Kind::create();
        dummy.skills[2] = skill;
        slot().config = skill;
        return *skill;
    }

    Skill& slot() { return caster->getSkill(0); }
    int choose() { return SkillController::addSkillTarget(caster, 0, now()); }
    void act() { SkillController::useSkillDelay(caster, 0, now()); }

    Monster* wounded(float x, int health) {
        Monster* unit = post(x, TT_Player);
        unit->setHealth(health);
        return unit;
    }

    Monster* caster = post(500, TT_Player);
};

// Two tiles reach from 500 to 628, so the unit at 700 is too far and the one at 400 is behind. The
// heal is 0.25 of the caster's 200, not of the target's health. Its number shows the full +50 even
// where the cap of 100 lets in less.
TEST_F(Skills, AHealGoesToTheWeakestOrToAllAheadByTheCastersHealth) {
    auto& heal = learn<SkillAddHealthConfig>();
    heal.distance = 2;
    heal.health = 0.25f;
    caster->setMaxHealth(200);
    caster->setHealth(200);
    const Monster* scratched = wounded(550, 80);
    const Monster* weakest = wounded(600, 10);
    wounded(400, 5);
    wounded(700, 5);

    EXPECT_EQ(choose(), 1);
    act();
    EXPECT_EQ(weakest->getHealth(), 60);
    heal.bForAll = true;
    EXPECT_EQ(choose(), 2);
    act();
    EXPECT_EQ(scratched->getHealth(), 100);
    EXPECT_THAT(floatingNumbers(), ElementsAre("+50", "+50", "+50"));
}

TEST_F(Skills, AShotLeavesTheHeadForTheNearestEnemy) {
    auto& shot = learn<SkillBullet>();
    shot.distance = 3;
    shot.bullet = &defineBullet("bolt");
    // Three tiles are 192: 693 is one unit too far, 692 just in reach.
    post(693);
    EXPECT_EQ(choose(), 0);
    post(692);
    EXPECT_EQ(choose(), 1);
    act();
    ASSERT_EQ(bullets().size(), 1u);
    EXPECT_EQ(bullets()[0]->getSource(), caster->getPosition() + kHeadBone);
    EXPECT_EQ(bullets()[0]->getTarget(), (Vec2{692, kGround + 48}));
    EXPECT_THAT(slot().targetIDs, IsEmpty());
}

// The trigger reaches 564 and the blow 820. The unit at 520 has fallen and is passed over, so the
// one at 560 sets the skill off. The farthest is spawned first, yet the two hits go to the nearest
// standing units: 3 * 10 takes each from 100 to 70.
TEST_F(Skills, ABigHitSweepsInGridOrderOrPicksTheFarthest) {
    auto& blow = learn<SkillBigHit>();
    blow.triggerDistance = 1;
    blow.hitDistance = 5;
    blow.hitScale = 3;
    blow.maxHitNum = 2;
    blow.hitFlySpeedY = 3;
    blow.hitFlyType = 1;
    const Monster* farthest = post(800);
    const Monster* second = post(700);
    EXPECT_EQ(choose(), 0);
    MonsterFSM::enterState(post(520), MonsterState::FalldownMinor, now());
    const Monster* first = post(560);
    EXPECT_EQ(choose(), 1);

    act();
    EXPECT_THAT((std::vector{first->getHealth(), second->getHealth(), farthest->getHealth()}),
                ElementsAre(70, 70, 100));
    EXPECT_EQ(first->getState(), MonsterState::FalldownMinor);
    blow.bOnlyFarthest = true;
    act();
    EXPECT_EQ(farthest->getHealth(), 70);
}

// Each hit ends its victim's betrayal and so takes it off the enemy list while the sweep is still
// going through the enemies. All three must be hit once, with none skipped.
TEST_F(Skills, ASweepSurvivesEndingTheBetrayalOfItsVictims) {
    auto& blow = learn<SkillBigHit>();
    blow.hitDistance = 2;
    blow.hitScale = 1;
    blow.maxHitNum = 9;
    AttachEffect& charm = defineEffect("charm");
    charm.addFlag(TEF_BetrayTeam);
    blow.hitEffect = charm.name;
    for (const float x : {520.0f, 530.0f, 540.0f}) {
        Monster* turncoat = post(x, TT_Player);
        turncoat->betrayTeam(true);
        applySpecialEffect(now(), turncoat, caster, &charm);
    }
    act();
    EXPECT_THAT(floatingNumbers(), ElementsAre("-10", "-10", "-10"));
    EXPECT_THAT(units(TT_Enemy), IsEmpty());
}

TEST_F(Skills, ATeleportJumpsWithinTheLaneAndGivesImmunity) {
    auto& jump = learn<SkillTeleportConfig>();
    jump.distance = 15;
    jump.trapType = {11};
    // 15 tiles are 960, so the first jump goes from 500 to 1460. The second would end at 2420 and
    // is stopped at the lane's end.
    for (const float x : {1460, kLaneLength}) {
        EXPECT_EQ(choose(), 1);
        act();
        EXPECT_EQ(caster->getPositionX(), x);
    }
    EXPECT_FALSE(isCanAttachTrapEffect(11, caster));
    EXPECT_TRUE(isCanAttachTrapEffect(12, caster));
}

TEST_F(Skills, AMergeFreezesBothPartnersAndKeepsItsList) {
    auto& merge = learn<SkillMerge>();
    merge.targetIDs = {"dummy"};
    // These bounds are in lane units, not tiles. The unit at 551 is 51 ahead and just too far, the
    // one at 490 is an enemy, and the one at 400 lies exactly on the lower bound and counts.
    merge.triggerDistanceMin = -100;
    merge.triggerDistanceMax = 50;
    post(551, TT_Player);
    post(490);
    EXPECT_EQ(choose(), 0);
    EXPECT_FALSE(caster->getMarkToIgnoreStateChange());

    const Monster* partner = post(400, TT_Player);
    EXPECT_EQ(choose(), 1);
    act();
    EXPECT_TRUE(caster->getMarkToIgnoreStateChange() && partner->getMarkToIgnoreStateChange());
    // Unlike the shot, a merge keeps its target after it has been used.
    EXPECT_THAT(slot().targetIDs, ElementsAre(partner->getID()));
    EXPECT_FALSE(log.has("cannot find json file")) << "a merge whose effects name no file shows none";
}

}  // namespace
}  // namespace lanehold

/*
 * Checks what a blow does to its victim: the health it takes, the number it shows, the score it
 * counts, the spark it leaves and the fall it causes. The tests spawn units from the `striker` and
 * `dummy` rows, call the combat functions directly and then read the units and the lane. Rows are
 * changed before the blow that depends on them, and chances are set to 0 or 1 so that no result
 * hangs on a roll.
 */
#include <gmock/gmock.h>

#include "CombatTest.h"
#include "game/combat/DamageRules.h"
#include "game/combat/SpecialEffect.h"
#include "game/config/SkillConfig.h"
#include "game/core/SkeletonWrapper.h"
#include "game/monsters/MonsterFSM.h"

namespace lanehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DamageRules : public CombatTest {
protected:
    void raiseShield(Monster* unit) {
        // The shield names the striker's career, so it blocks that unit's blows. The 1 is also the
        // key under which the first test files its shield configuration in `dummy.skills`.
        SkillEffect shield(1, 0);
        shield.blockedCareers = {striker.career};
        unit->addSkillEffect(shield);
    }

    /// The newest one-shot animation on the lane.
    const SkeletonWrapper* spark() {
        const SkeletonWrapper* newest = nullptr;
        // The last match wins, which relies on later children standing later in the list. With no
        // skeleton directly on the lane the result is null, and a test uses that to see that the
        // sparks are gone.
        for (const Node* child : road().getChildren())
            if (const auto* skeleton = dynamic_cast<const SkeletonWrapper*>(child)) newest = skeleton;
        return newest;
    }

    MonsterConfig& striker = defineDummy("striker");
};

// The third row runs 7 * 1.5 = 10.5, cut to 10; * 0.75 = 7.5, cut to 7; * 1.25 = 8.75, cut to 8; *
// 2.625 = 21. The order matters: taking the hit scale before the resistance would give 12, then 9,
// then 23. The shield in the fourth row halves that 21 to 10.5, cut to 10.
TEST_F(DamageRules, EveryFactorIsTruncatedBeforeTheNext) {
    SkillShieldConfig* shield = SkillShieldConfig::create();
    shield->injuryScale = 0.5f;
    dummy.skills[1] = shield;
    AttachEffect& fury = defineEffect("fury");
    fury.addFlag(TEF_HitScale);

    struct Case {
        int roll;
        float cooldown;
        float resistance;
        float hitScale;
        bool shielded;
        float scale;
        int damage;
    };
    // Wind-up and recovery add 0.5 s to the cooldown. Untruncated, the last two would be 25.8 and 12.9.
    for (const Case& test : {Case{10, 1.5f, 0.75f, 1, false, 1, 15},
                             {10, 1.5f, 0.75f, 1, false, 1.5f, 22},
                             {7, 1.0f, 0.75f, 1.25f, false, 2.625f, 21},
                             {7, 1.0f, 0.75f, 1.25f, true, 2.625f, 10}}) {
        // Equal bounds leave the attack roll no room, so the damage can be compared exactly.
        striker.minAttack = striker.maxAttack = test.roll;
        striker.attackCooldown = test.cooldown;
        dummy.resistance[striker.career] = test.resistance;
        fury.hitScale = test.hitScale;
        Monster* attacker = spawn(striker, TT_Player, 100);
        Monster* target = post(900);
        applySpecialEffect(now(), attacker, attacker, &fury);
        if (test.shielded) raiseShield(target);

        hitTargetHealth(target, attacker, test.scale);
        EXPECT_EQ(100 - target->getHealth(), test.damage);
    }
}

// The first blow of 10 meets 4 health: it shows -10, but adds 4 to the star condition and one
// kill. The second finds the victim dead and the third has no victim, so neither shows nor counts
// anything.
TEST_F(DamageRules, AnOverkillShowsInFullButCountsWhatWasLostAndOneKill) {
    watchStar(SCT_Damage);
    Monster* ours = spawn(striker, TT_Player, 100);
    Monster* theirs = spawn(striker, TT_Enemy, 900);
    Monster* victim = post(900);
    victim->setHealth(4);
    hitTargetHealth(victim, ours, 1);
    hitTargetHealth(victim, ours, 1);
    hitTargetHealth(nullptr, ours, 1);
    EXPECT_THAT(floatingNumbers(), ElementsAre("-10"));
    EXPECT_EQ(starProgress(), 4);
    EXPECT_EQ(killsBy(TT_Player), 1);

    // The enemy's kill is counted for its own team, while the star condition stays at 4 because it
    // follows the player's damage.
    hitTargetHealth(ours, theirs, 10);
    EXPECT_EQ(killsBy(TT_Enemy), 1);
    EXPECT_EQ(starProgress(), 4);
}

TEST_F(DamageRules, TheFrozenTakeNothingAndFriendlyFireIsSilent) {
    Monster* attacker = spawn(striker, TT_Player, 100);
    Monster* frozen = post(900);
    frozen->setMarkToIgnoreStateChange(true);
    Monster* mate = post(200, TT_Player);
    hitTargetHealth(frozen, attacker, 1);
    // Ten times the usual 10 kills the mate outright, so friendly fire does real harm; it just
    // shows no number and scores no kill for either team.
    hitTargetHealth(mate, attacker, 10);
    EXPECT_EQ(frozen->getHealth(), 100);
    EXPECT_TRUE(mate->isDead());
    EXPECT_THAT(floatingNumbers(), IsEmpty());
    EXPECT_EQ(killsBy(TT_Player) + killsBy(TT_Enemy), 0);
}

TEST_F(DamageRules, ABlowSparksAtTheVictimsBoneByItsKind) {
    const auto defineSpark = [&](const std::string& hit) {
        HitEffectConfig* effect = HitEffectConfig::create();
        // Both kinds carry the "clang" clip in their own skeleton, so a block can be shown
        // whichever kind was rolled.
        effect->json = loadSkeleton(hit, TestSkeleton().clip(hit, 0.2f).clip("clang", 0.2f));
        effect->hitAnim = hit;
        effect->hitScale = 2;
        effect->hitPosBindingSkeleton = "hit";
        effect->blockAnim = "clang";
        effect->blockPosBindingSkeleton = "Head";
        return effect;
    };
    striker.hitEnemyEffectSmall = defineSpark("small");
    striker.hitEnemyEffectBig = defineSpark("big");
    Monster* attacker = spawn(striker, TT_Player, 100);
    Monster* target = post(900);

    // A probability of 0 forces the small blow and 1 the big one.
    for (const auto& [probability, clip] : {std::pair{0.0f, "small"}, {1.0f, "big"}}) {
        striker.bigHitProbability = probability;
        hitTargetHealth(target, attacker, 1);
        EXPECT_EQ(clipOf(spark(), 0), clip);
        EXPECT_EQ(spark()->getPosition(), target->getPosition() + kHitBone);
        EXPECT_EQ(spark()->getScale(), 2);
    }
    // From here the block's clip and bone replace those of the hit, so the spark moves from the
    // hit bone to the head.
    raiseShield(target);
    hitTargetHealth(target, attacker, 1);
    EXPECT_EQ(clipOf(spark(), 0), "clang");
    EXPECT_EQ(spark()->getPosition(), target->getPosition() + kHeadBone);
    // The clips last 0.2 s, so after 0.3 s the earlier sparks must have left the lane as well as
    // the last.
    run(0.3f);
    EXPECT_FALSE(spark());
}

// Speeds are in tiles of 64: 1 * 64 * the scale of 2 gives 128, and 2 gives 256. There is no
// attacker here, so the direction comes from the victim's team: enemies fly towards positive x,
// the player's units towards negative. Type 0 lifts an enemy but only makes a player's unit
// flinch, and the unknown type 7 sets a speed without changing the state.
TEST_F(DamageRules, AKnockBackThrowsTheWayTheVictimCameOrMakesItFlinch) {
    dummy.bNoInjury = false;
    dummy.hitFlySpeedScale = 2;
    struct Case {
        TeamType team;
        float probability;
        Vec2 speed;
        int type;
        MonsterState state;
        Vec2 velocity;
    };
    for (const Case& test : {Case{TT_Enemy, 1, {1, 0}, 0, MonsterState::FlyStand, {128, 0}},
                             {TT_Player, 1, {1, 0}, 0, MonsterState::Injury, {}},
                             {TT_Player, 1, {1, 2}, 1, MonsterState::FalldownMinor, {-128, 256}},
                             {TT_Enemy, 1, {1, 2}, 2, MonsterState::FalldownSerious, {128, 256}},
                             {TT_Enemy, 1, {1, 2}, 3, MonsterState::BombFalldown, {128, 256}},
                             {TT_Enemy, 1, {1, 2}, 7, MonsterState::Walk, {128, 256}},
                             {TT_Enemy, 0, {1, 2}, 2, MonsterState::Injury, {}}}) {
        Monster* target = post(900, test.team);
        hitMonsterFly(now(), target, nullptr, test.probability, test.speed, test.type);
        EXPECT_EQ(target->getState(), test.state) << "team " << test.team << " type " << test.type;
        EXPECT_EQ(target->getFlySpeed(), test.velocity);
    }
}

TEST_F(DamageRules, ShieldsWindUpsAndTheFreezeKeepAUnitOnItsFeet) {
    dummy.bNoInjury = false;
    Monster* attacker = spawn(striker, TT_Player, 100);
    Monster* shielded = post(900);
    raiseShield(shielded);
    hitMonsterFly(now(), shielded, attacker, 1, {1, 1}, FT_FalldownMinor);
    EXPECT_EQ(shielded->getState(), MonsterState::Walk);
    // A bomb passes no attacker whose career the shield could block, so it throws the shielded
    // unit all the same.
    bombMonsterFly(now(), shielded, {1, 1});
    EXPECT_EQ(shielded->getState(), MonsterState::BombFalldown);

    Monster* swinging = post(900);
    MonsterFSM::enterState(swinging, MonsterState::BeforeAttack, now());
    // With probability 0 this blow could at most cause a flinch, and a unit winding up for its
    // attack does not flinch.
    hitMonsterFly(now(), swinging, attacker, 0, {1, 1}, FT_FalldownMinor);
    EXPECT_EQ(swinging->getState(), MonsterState::BeforeAttack);

    Monster* frozen = post(900);
    frozen->setMarkToIgnoreStateChange(true);
    hitMonsterFly(now(), frozen, attacker, 1, {1, 1}, FT_FalldownMinor);
    hitMonsterFly(now(), frozen, attacker, 0, {1, 1}, FT_FalldownMinor);
    bombMonsterFly(now(), frozen, {1, 1});
    EXPECT_EQ(frozen->getState(), MonsterState::Walk);
}

// From 80 the first +50 stops at 100 and shows +20; the second changes nothing and shows nothing.
// Then -70 leaves 30, -50 takes just those 30, and the last +50 finds the unit dead and leaves it
// at 0.
TEST_F(DamageRules, AUnitsOwnHealthChangeShowsWhatChangedAndNeverRevives) {
    Monster* unit = post(900);
    unit->setHealth(80);
    for (const int amount : {50, 50, -70, -50, 50}) changeMonsterSelfHealth(now(), unit, amount);
    EXPECT_THAT(floatingNumbers(), ElementsAre("+20", "-70", "-30"));
    EXPECT_EQ(unit->getHealth(), 0);
}

}  // namespace
}  // namespace lanehold

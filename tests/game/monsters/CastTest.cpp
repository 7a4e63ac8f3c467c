/*
 * Runs units with one skill each on a test lane and follows them through the stages of a cast:
 * wind-up, casting, ending and back to walking. A test configures the skill in slot 0 of the
 * caster, spawns units and lets time pass, then checks states, health, positions and cooldowns.
 * Most skills start by themselves when a target is in reach, while order starts one by hand. Merge
 * and swallow also freeze a partner, so much of the checking is about both units being released
 * again.
 */
#include <gmock/gmock.h>

#include "game/combat/DamageRules.h"
#include "game/monsters/MonsterFSM.h"
#include "game/support/LaneTest.h"

namespace lanehold {
namespace {

using enum MonsterState;
using testing::ElementsAre;

class Casts : public LaneTest {
protected:
    /// The caster's first skill: 0.2 s for each stage, and a cooldown of 3 s.
    template <class Kind>
    Kind& give() {
        // Takes slot 0, the slot that order casts from. Calling give again replaces the skill,
        // which lets a loop teach the caster one kind after another.
        Kind* skill = Kind::create();
        skill->castStartTime = skill->castingTime = skill->castEndTime = 0.2f;
        skill->cooldownTime = 3;
        caster.skills[0] = skill;
        return *skill;
    }

    /// Takes a dummy from up to 300 pixels ahead.
    template <class Kind>
    Kind& givePull() {
        Kind& skill = give<Kind>();
        skill.targetIDs = {"dummy"};
        skill.triggerDistanceMax = 300;
        skill.walkSpeed = {200, 200};
        // The branch not taken is not compiled for that Kind, so a kind needs only the fields
        // named in its own branch.
        if constexpr (std::is_same_v<Kind, SkillMerge>) {
            skill.newID = "giant";
        } else {
            skill.percent = skill.thresholdPercent = 0.5f;
        }
        return skill;
    }

    /// As the hero's button does.
    void order(Monster* unit) const {
        // The index is stored in the state before the state is entered, so that it is there when
        // the cast begins.
        unit->getStateBase(CastStart)->setIntValue(MonsterFSM::kSkillIndex, 0);
        MonsterFSM::enterState(unit, CastStart, now());
    }

    // These rows can still be changed by a test, and a change to the health of a row counts for
    // units spawned after it.
    MonsterConfig& caster = defineDummy("caster");
    MonsterConfig& dummy = defineDummy("dummy");
    MonsterConfig& giant = defineDummy("giant");
};

TEST_F(Casts, AHealerGoesThroughItsStagesAndWaitsOutItsCooldown) {
    auto& heal = give<SkillAddHealthConfig>();
    heal.health = 0.25f;
    heal.distance = 3;
    const Monster* healer = spawn(caster, TT_Player, 500);
    Monster* behind = spawn(dummy, TT_Player, 450);
    Monster* patient = spawn(dummy, TT_Player, 600);
    // Badly hurt but 50 pixels behind the healer, so it must not set off a cast: the skill looks
    // ahead only.
    behind->setHealth(1);
    run(0.5f);
    EXPECT_EQ(healer->getState(), Walk);

    patient->setHealth(10);
    // Health rises on entering Casting, not during the wind-up, by a quarter of 100: 10 becomes
    // 35. The limit of 0.3 s leaves some room over the 0.2 s of a stage.
    for (const auto& [state, animation, health] : {std::tuple{CastStart, "castStart", 10},
                                                   {Casting, "casting", 35},
                                                   {CastEnd, "castEnd", 35},
                                                   {Walk, "walk", 35}}) {
        ASSERT_TRUE(runUntil(healer, state, 0.3f)) << state;
        EXPECT_EQ(animationOf(healer), animation);
        EXPECT_EQ(patient->getHealth(), health);
    }
    // The cooldown counts from the start of the cast. Three stages of 0.2 s and these 2.2 s make
    // about 2.8 s, still short of 3. The next cast starts at 3 s and heals 0.2 s later, inside the
    // following 0.6 s.
    run(2.2f);
    EXPECT_EQ(patient->getHealth(), 35);
    run(0.6f);
    EXPECT_EQ(patient->getHealth(), 60);
}

TEST_F(Casts, ABigHitAndABulletSkillStrikeOncePerCooldown) {
    const std::function<void()> skills[] = {
        [&] {
            auto& blow = give<SkillBigHit>();
            blow.triggerDistance = blow.hitDistance = 3;
            blow.hitScale = 1;
            blow.maxHitNum = 1;
        },
        [&] {
            auto& shot = give<SkillBullet>();
            shot.distance = 3;
            shot.bullet = &defineBullet("bolt");
        },
    };
    for (const auto& learn : skills) {
        restartLane();
        learn();
        spawn(caster, TT_Enemy, 700);
        const Monster* target = spawn(dummy, TT_Player, 550);
        // The first strike follows the wind-up of 0.2 s and the second comes a cooldown later, a
        // little after 3.2 s. So 3 s show one hit of 10, and one more second shows the other.
        run(3);
        EXPECT_EQ(target->getHealth(), 90);
        run(1);
        EXPECT_EQ(target->getHealth(), 80);
    }
}

TEST_F(Casts, AShieldBlocksAndPushesUntilItsBearerIsThrown) {
    auto& shield = give<SkillShieldConfig>();
    // Long enough for the shield to be still up when the bearer is thrown, so that it is the throw
    // that ends it.
    shield.castingTime = 5;
    shield.distance = 2;
    shield.walkSpeed = 2;
    // The shield blocks only the careers listed here, and the checks below ask about this one.
    shield.monsterCareer = {1};
    caster.attackDistance = 1;
    buildCamp(TT_Enemy, 1800);
    Monster* bearer = spawn(caster, TT_Player, 500);
    const Monster* enemy = spawn(dummy, TT_Enemy, 550);

    ASSERT_TRUE(runUntil(bearer, CastingWalk));
    EXPECT_TRUE(isUseShieldForMonster(1, bearer));
    step();
    EXPECT_EQ(enemy->getState(), FlyStandSlide);
    EXPECT_EQ(bearer->getPositionX(), 500);
    run(1);
    // The bearer has walked past the spot where the enemy stood and still keeps it more than 50
    // pixels ahead.
    EXPECT_GT(bearer->getPositionX(), 550);
    EXPECT_GT(enemy->getPositionX(), bearer->getPositionX() + 50);

    bombMonsterFly(now(), bearer, {0, 2});
    // Checked without a step in between: the shield must be gone as soon as its bearer is thrown.
    EXPECT_FALSE(isUseShieldForMonster(1, bearer));
}

TEST_F(Casts, AShieldIsRaisedAgainOnlyWhenItsCooldownIsOver) {
    auto& shield = give<SkillShieldConfig>();
    shield.distance = 2;
    shield.monsterCareer = {1};
    caster.attackDistance = 1;
    const Monster* bearer = spawn(caster, TT_Player, 500);
    Monster* enemy = spawn(dummy, TT_Enemy, 550);

    std::vector<float> raised;
    while (now() < 7) {
        const MonsterState before = bearer->getState();
        step();
        // Counts only the change into CastStart, since the unit stays in that state for several
        // frames.
        if (bearer->getState() == CastStart && before != CastStart) raised.push_back(now());
        // Every push moves it away; keep it within reach for the whole test.
        enemy->setPositionX(550);
    }
    // Seven seconds with a cooldown of 3 s have room for casts near 0, 3 and 6 s. The upper bound
    // below allows for the cast starting some frames late.
    ASSERT_EQ(raised.size(), 3U);
    for (std::size_t cast = 1; cast < raised.size(); ++cast) {
        EXPECT_GE(raised[cast] - raised[cast - 1], 3.0f);
        EXPECT_LT(raised[cast] - raised[cast - 1], 3.2f);
    }
}

TEST_F(Casts, AUnitKilledAsItsWindUpEndsRaisesNoShield) {
    auto& shield = give<SkillShieldConfig>();
    shield.distance = 2;
    shield.monsterCareer = {1};
    Monster* bearer = spawn(caster, TT_Player, 500);
    spawn(dummy, TT_Enemy, 550);
    order(bearer);
    // The two steps reach 0.19 s, just short of the wind-up of 0.2 s. The next one ends at 0.24 s,
    // so the end of the stage and the death fall into the same step, and death must win.
    step(0.1f);
    step(0.09f);
    bearer->setHealth(0);
    step(0.05f);
    EXPECT_EQ(bearer->getState(), Dead);
    EXPECT_FALSE(isUseShieldForMonster(1, bearer));
}

TEST_F(Casts, TeleportIsCastOnlyOnOrder) {
    give<SkillTeleportConfig>().distance = 3;
    Monster* hero = spawn(caster, TT_Player, 500);
    // An unordered second shows that the skill does not start by itself.
    run(1);
    EXPECT_EQ(hero->getPositionX(), 500);
    order(hero);
    run(1);
    // A distance of 3 carries the hero 192 pixels, which is 64 for each unit of distance.
    EXPECT_EQ(hero->getPositionX(), 692);
}

TEST_F(Casts, ACastWithoutATargetCostsNothingEvenAfterOneThatHadOne) {
    auto& shield = give<SkillShieldConfig>();
    shield.distance = 2;
    Monster* hero = spawn(caster, TT_Player, 500);
    Monster* enemy = spawn(dummy, TT_Enemy, 550);
    order(hero);
    run(4);
    const float readyTime = hero->getSkill(0).readyTime;
    // The order came at time 0, so the cooldown of 3 s ends at exactly 3. By now it is over and
    // cannot be what stops the second cast.
    ASSERT_EQ(readyTime, 3);

    // Out of reach, so the cast must look for a target anew and not fall back on the one from the
    // first order.
    enemy->setPositionX(1500);
    order(hero);
    step();
    EXPECT_EQ(hero->getState(), Idle);
    EXPECT_EQ(hero->getSkill(0).readyTime, readyTime);
}

TEST_F(Casts, AMergeReplacesBothByANewUnitWhereTheCasterStood) {
    // Far more than the arrival gap in a frame.
    givePull<SkillMerge>().walkSpeed = {4000, 4000};
    giant.deadCallBornAnimationTime = 0.5f;
    spawn(caster, TT_Enemy, 500, 0.5f);
    spawn(dummy, TT_Enemy, 730, 1);

    ASSERT_TRUE(runUntil([&] { return units().size() == 1 && units()[0]->getConfig() == &giant; }, 1));
    // The new unit takes over the place, walk height, team and direction of the caster. The
    // partner came from x = 730 and height 1, so neither value may show up here.
    const Monster* merged = units()[0];
    EXPECT_TRUE(isNear(merged->getPosition(), {500, 166.4f}));
    EXPECT_NEAR(merged->getWalkHeight(), 0.5f, 0.001f);
    EXPECT_EQ(merged->getTeamID(), TT_Enemy);
    EXPECT_EQ(merged->getDirection(), -1);
    EXPECT_EQ(animationOf(merged), "spawn");
    // The birth animation lasts 0.5 s: after 0.4 s it is still running, and within the next 0.2 s
    // the unit walks.
    run(0.4f);
    EXPECT_EQ(merged->getState(), DeadCallBorn);
    EXPECT_TRUE(runUntil(merged, Walk, 0.2f));
    // Two units have left the lane, but a merge must not count as a kill for the other side.
    EXPECT_EQ(killsBy(TT_Player), 0);
}

TEST_F(Casts, MergersThatWantEachOtherPairUp) {
    SkillMerge& merge = givePull<SkillMerge>();
    merge.targetIDs = {"caster"};
    // Lets a caster reach backwards as well, so that two neighbours can choose each other at the
    // same time.
    merge.triggerDistanceMin = -300;
    for (const float x : {500.0f, 540.0f, 580.0f, 620.0f, 660.0f}) spawn(caster, TT_Player, x);
    run(2);
    std::vector<std::string> names;
    for (const Monster* unit : units()) names.push_back(unit->getConfig()->name);
    // Five casters make two pairs and one left over. A pair must yield a single giant, even though
    // both of its members carry the skill.
    EXPECT_THAT(names, ElementsAre("caster", "giant", "giant"));
}

TEST_F(Casts, AMergeIntoAnUnknownUnitIsLoggedAndLeavesTheCasterFree) {
    givePull<SkillMerge>().newID = "nobody";
    const Monster* unit = spawn(caster, TT_Player, 500);
    spawn(dummy, TT_Player, 550);
    run(1);
    EXPECT_TRUE(log.has("nobody"));
    EXPECT_EQ(unit->getState(), Walk);
    EXPECT_FALSE(unit->getMarkToIgnoreStateChange());
}

TEST_F(Casts, ASwallowerEatsOnlyWhenLowAndGainsAShareUpToFullHealth) {
    givePull<SkillSwallow>();
    Monster* eater = spawn(caster, TT_Player, 500);
    spawn(dummy, TT_Player, 550)->setHealth(40);
    // Set after the first dummy was spawned and before the second, so that the second has 400 to
    // give.
    dummy.health = 400;
    spawn(dummy, TT_Player, 600);
    // Exactly the threshold of one half, which is not yet low enough to eat.
    eater->setHealth(50);
    run(1);
    EXPECT_EQ(units().size(), 3U);

    eater->setHealth(20);
    run(2.5f);
    // Half of the first dummy's 40 health lifts the eater from 20 to 40. That is still under the
    // threshold, so it eats again once the cooldown is over.
    EXPECT_EQ(eater->getHealth(), 40);
    EXPECT_EQ(units().size(), 2U);
    EXPECT_FALSE(eater->getMarkToIgnoreStateChange());

    ASSERT_TRUE(runUntil(eater, SwallowEnd, 2));
    // Half of 400 would be 200, but health stops at 100. The number in the air shows the 60 really
    // gained, not the share.
    EXPECT_EQ(eater->getHealth(), 100);
    EXPECT_THAT(floatingNumbers(), ElementsAre("+60"));
}

TEST_F(Casts, NobodyStaysFrozenWhenAMergeOrSwallowIsBrokenOff) {
    struct Kind {
        std::function<void()> learn;
        MonsterState pulling;
    };
    const Kind kinds[] = {{[&] { givePull<SkillMerge>(); }, Merge}, {[&] { givePull<SkillSwallow>(); }, SwallowStart}};
    const std::pair<const char*, std::function<void(Monster*)>> mishaps[] = {
        {"killed", [](Monster* unit) { unit->setHealth(0); }},
        {"removed", [&](Monster* unit) { MonsterFSM::enterState(unit, Escape, now()); }},
        {"thrown", [&](Monster* unit) { MonsterFSM::enterState(unit, FalldownMinor, now()); }},
    };
    for (const Kind& kind : kinds) {
        // Breaks the skill off once in the wind-up and once in the pull, because the partner is
        // frozen in both.
        for (const MonsterState stage : {CastStart, kind.pulling}) {
            for (const auto& [mishap, befall] : mishaps) {
                for (const bool toCaster : {true, false}) {
                    SCOPED_TRACE(testing::Message() << kind.pulling << " in " << stage << ": "
                                                    << (toCaster ? "caster " : "partner ") << mishap);
                    restartLane();
                    kind.learn();
                    Monster* puller = spawn(caster, TT_Player, 500);
                    Monster* partner = spawn(dummy, TT_Player, 700);
                    // Under the threshold of one half, without which a swallower would not start;
                    // a merge starts anyway.
                    puller->setHealth(10);
                    ASSERT_TRUE(runUntil(puller, stage));
                    ASSERT_TRUE(partner->getMarkToIgnoreStateChange());

                    befall(toCaster ? puller : partner);
                    run(2);
                    // Without a survivor the loop below would check nothing and the test would
                    // pass for no reason.
                    ASSERT_FALSE(units().empty());
                    for (Monster* unit : units()) {
                        EXPECT_EQ(unit->getState(), Walk);
                        EXPECT_FALSE(unit->getMarkToIgnoreStateChange());
                        EXPECT_EQ(unit->getSkill(0).getNumTarget(), 0);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace lanehold

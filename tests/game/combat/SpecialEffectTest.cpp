/*
 * Checks how timed effects, laid by a trap through attachTrapEffect or by another unit through
 * applySpecialEffect, combine on one unit and come off again. The fixture posts a trap, a caster
 * and the affected unit, and run() moves the clock between checks. The tests judge by what shows
 * on the unit: colour, position, child nodes, scale, visibility and team.
 */
#include "CombatTest.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/combat/SpecialEffect.h"
#include "game/core/SkeletonWrapper.h"

namespace lanehold {
namespace {

class StatusEffects : public CombatTest {
protected:
    Color3 tint() const { return unit->getBody()->getSkeleton()->getColor(); }

    Trap* trap = build(defineTrap("tower"), TT_Player, 100);
    Monster* caster = post(200, TT_Player);
    Monster* unit = post(900);
};

TEST_F(StatusEffects, TintsMultiplyAndEachComesOffAtItsOwnTime) {
    attachTrapEffect(now(), trap, unit, &defineTint("frost", {255, 128, 0}));
    run(0.5f);
    applySpecialEffect(now(), unit, caster, &defineTint("venom", {51, 128, 255}));
    // Each channel multiplies out of 255: red 255 * 51 / 255 = 51, green 128 * 128 / 255 = 64,
    // blue 0.
    EXPECT_EQ(tint(), (Color3{51, 64, 0}));
    // Frost is 1.1 seconds old after this and gone, while venom is only 0.6 seconds old and still
    // shows.
    run(0.6f);
    EXPECT_EQ(tint(), (Color3{51, 128, 255}));
    run(0.5f);
    EXPECT_EQ(tint(), kWhite);
}

TEST_F(StatusEffects, ASourceReplacesItsOwnEffectAndRestartsItsTime) {
    const AttachEffect& frost = defineTint("frost", {128, 128, 255});
    attachTrapEffect(now(), trap, unit, &frost);
    run(0.8f);
    attachTrapEffect(now(), trap, unit, &frost);
    run(0.8f);
    // A second frost stacked on the first would halve red again, to 64. The tint also outlives the
    // first frost, which would be 1.6 seconds old by now.
    EXPECT_EQ(tint(), frost.colour);
    run(0.3f);
    EXPECT_EQ(tint(), kWhite);
}

TEST_F(StatusEffects, SlowsOfAllSourcesMultiplyIntoTheWalk) {
    AttachEffect& slow = defineEffect("slow");
    slow.addFlag(TEF_Speed);
    slow.speed = 0.5f;
    slow.duration = 5;
    SkillEffect haste(1, 0);
    haste.walkSpeedScale = 3;
    dummy.walkSpeed = 1;
    attachTrapEffect(now(), trap, unit, &slow);
    applySpecialEffect(now(), unit, caster, &slow);
    unit->addSkillEffect(haste);
    run(1);
    // 0.5 * 0.5 * 3 = 0.75 tiles a second, at 64 pixels a tile, takes the unit 48 pixels to the
    // left.
    EXPECT_NEAR(unit->getPositionX(), 900 - 0.75f * 64, 1);
}

TEST_F(StatusEffects, AnAttachmentRidesItsBoneAndLeavesWithTheEffect) {
    AttachEffect& stars = defineEffect("stars");
    stars.attachment.bone = "Head";
    stars.attachment.json = loadSkeleton("stars", TestSkeleton().clip("spin", 0.3f));
    stars.attachment.animation = "spin";
    const Node::Children& parts = unit->getBody()->getChildren();
    const std::size_t bare = parts.size();

    attachTrapEffect(now(), trap, unit, &stars);
    // The repeat from the same trap must replace the first attachment, so one child is added and
    // not two.
    attachTrapEffect(now(), trap, unit, &stars);
    run(0.5f);
    ASSERT_EQ(parts.size(), bare + 1);
    EXPECT_EQ(parts.back()->getPosition(), kHeadBone);
    EXPECT_EQ(clipOf(dynamic_cast<SkeletonWrapper*>(parts.back().get()), 0), "spin");
    run(0.6f);
    EXPECT_EQ(parts.size(), bare);

    // A skeleton that cannot be loaded adds no child, and its effect must still run out without a
    // failed assertion.
    stars.attachment.json = "missing.json";
    applySpecialEffect(now(), unit, caster, &stars);
    EXPECT_EQ(parts.size(), bare);
    run(1.1f);
    EXPECT_EQ(failedAssertionCount(), 0);
}

TEST_F(StatusEffects, OnlyATrapsEffectResizesAndTurnsButAnyHides) {
    AttachEffect& hex = defineEffect("hex");
    hex.flags = TEF_Scale | TEF_BetrayTeam | TEF_Hide;
    hex.scale = 0.5f;
    const auto expectLook = [&](bool visible, float scale, TeamType team) {
        EXPECT_EQ(unit->getBody()->getSkeleton()->isVisible(), visible);
        EXPECT_EQ(unit->getBody()->getScale(), scale);
        EXPECT_EQ(unit->getTeamID(), team);
    };

    attachTrapEffect(now(), trap, unit, &hex);
    expectLook(false, 0.5f, TT_Player);
    run(1.1f);
    expectLook(true, 1, TT_Enemy);
    // The same row applied by a unit only hides: its scale and team flags have no effect.
    applySpecialEffect(now(), unit, caster, &hex);
    expectLook(false, 1, TT_Enemy);
    run(1.1f);
    expectLook(true, 1, TT_Enemy);
}

}  // namespace
}  // namespace lanehold

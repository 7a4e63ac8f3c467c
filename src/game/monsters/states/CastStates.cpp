/*
 * Carries a skill from its start to its end. CastStart chooses the targets and then branches by
 * the kind of skill: shields go on to CastingWalk, merges and swallows seize their partners and go
 * on to their own states, and the rest go through Casting; Casting and CastingWalk both finish in
 * CastEnd. Each state calls takeSlot on entry before it uses the skill, and hands over to the next
 * casting state through continueWith.
 */
#include "game/monsters/states/CastStates.h"

#include "game/combat/SkillController.h"
#include "game/monsters/TargetQueries.h"

namespace lanehold::MonsterFSM {
namespace {

/// How long a chosen target is left alone by the healers around it.
constexpr float kTargetRespite = 1.5f;
/// Added to a pushed enemy's velocity in every frame of the push.
constexpr Vec2 kShieldPush{kTile, 0.2f * kTile};

}  // namespace

void CastStart::onEnter(float now) {
    takeSlot();
    skill().clearTarget();
    // The mark is tested first, so a unit that must not change state chooses no targets at all.
    failed_ = unit().getMarkToIgnoreStateChange() || SkillController::addSkillTarget(&unit(), slot(), now) <= 0;
    if (failed_) return;

    play(AnimType::CastStart);
    end_.start(now, duration(&SkillConfigBase::castStartTime));
    // hasNotFullHealthTeammate reads this time and passes over the target until it is over.
    skill().forEachTarget([now](Monster* target) { target->setTimeToNextToBeSkillTarget(now + kTargetRespite); });
    // The cooldown runs from the start of the cast, and only for a cast that found targets; a
    // failed one costs nothing and can be tried again.
    skill().readyTime = now + duration(&SkillConfigBase::cooldownTime);
}

MonsterState CastStart::onTick(float now, float /*dt*/) {
    // The entry cannot answer a state, so its failure is reported by the first tick.
    if (failed_) return MonsterState::Idle;
    // A unit that dies or leaves at the end of this step must begin nothing that only the next state would end.
    if (!end_.isOver(now) || unit().isDead() || unit().isOffLane()) return MonsterState::Stay;

    if (const auto* shield = skill().configAs<SkillShieldConfig>()) return raiseShield(*shield, now);
    if (skill().configAs<SkillMerge>()) return seizePartners(MonsterState::BeMerge, MonsterState::Merge, now);
    if (skill().configAs<SkillSwallow>())
        return seizePartners(MonsterState::BeSwallow, MonsterState::SwallowStart, now);
    return continueWith(MonsterState::Casting);
}

void CastStart::onHandOver(MonsterState next, float now) {
    const bool carriedOn = next == MonsterState::Merge || next == MonsterState::SwallowStart;
    // Partners stay claimed only if the next state takes them over. Any other way out, including
    // an interruption or a missing partner, has to let them go, while a failed start has none to
    // release.
    if (skill().configAs<SkillAbsorbConfig>() && !failed_ && !carriedOn) releasePartners(now);
}

MonsterState CastStart::raiseShield(const SkillShieldConfig& shield, float now) const {
    // The skill type is the key under which CastingWalk removes the effect again when it exits.
    SkillEffect effect(shield.skillType, 0);
    effect.walkSpeedScale = shield.walkSpeed;
    effect.isShield = true;
    // Each list is stored twice, because the record keeps the shield's own copy beside the general
    // one.
    effect.blockedTrapTypes = effect.shieldTrapTypes = shield.trapType;
    effect.blockedCareers = effect.shieldCareers = shield.monsterCareer;
    unit().addSkillEffect(effect);
    unit().setTimeToEndCastingWalk(now + shield.castingTime);
    return continueWith(MonsterState::CastingWalk);
}

MonsterState CastStart::seizePartners(MonsterState held, MonsterState next, float now) const {
    int present = 0;
    skill().forEachTarget([&](const Monster* partner) { present += partner->isDeadOrEscaping() ? 0 : 1; });
    // The visit skips partners that have left the lane, but the target count includes them: with
    // two chosen and one gone, 1 is less than 2 and the cast ends. Counting before seizing means
    // that no partner is held unless all of them are available.
    if (present == 0 || present < skill().getNumTarget()) return MonsterState::Idle;

    skill().forEachTarget([&](Monster* partner) { enterState(partner, held, now); });
    return continueWith(next);
}

void Casting::onEnter(float now) {
    takeSlot();
    play(AnimType::Casting);
    end_.start(now, duration(&SkillConfigBase::castingTime));
    // The skill is set going on entry; the casting time only decides how long the unit stays in
    // this state.
    SkillController::useSkillDelay(&unit(), slot(), now);
}

MonsterState Casting::onTick(float now, float /*dt*/) {
    return end_.isOver(now) ? continueWith(MonsterState::CastEnd) : MonsterState::Stay;
}

void CastingWalk::onEnter(float /*now*/) {
    takeSlot();
    play(AnimType::Walk);
}

MonsterState CastingWalk::onTick(float now, float dt) {
    // The end was set by raiseShield, so this state needs no deadline of its own.
    if (unit().getTimeToEndCastingWalk() < now) return continueWith(MonsterState::CastEnd);
    const auto* shield = skill().configAs<SkillShieldConfig>();
    if (!shield) return MonsterState::Stay;

    // An enemy within attack reach is pushed and the unit stands still for that frame. It advances
    // only when nobody is that close and a stronghold still lies ahead.
    if (const Sighting enemy = findEnemyAhead(unit(), shield->distance); enemy.isCloserThan(attackReach())) {
        push(lane().findMonster(enemy.id), now);
    } else if (lane().getEnemyStronghold() && distanceToStronghold() >= 0) {
        unit().setPositionX(x() + facing() * shield->walkSpeed * kTile * dt);
    }
    return MonsterState::Stay;
}

void CastingWalk::onExit() {
    // Done on exit rather than at the end of the time, so an interrupted walk loses the shield
    // too.
    if (const auto* shield = skill().configAs<SkillShieldConfig>()) unit().removeSkillEffect(shield->skillType);
}

void CastingWalk::push(Monster* enemy, float now) const {
    if (!enemy || enemy->isDeadOrEscaping() || enemy->getMarkToIgnoreStateChange()) return;
    enterState(enemy, MonsterState::FlyStandSlide, now);
    // The speed is read after the state change, so the push adds to whatever the enemy has at that
    // point. Only the sideways part follows the facing.
    enemy->setFlySpeed(enemy->getFlySpeed() + Vec2{facing() * kShieldPush.x, kShieldPush.y});
}

void CastEnd::onEnter(float now) {
    takeSlot();
    play(AnimType::CastEnd);
    end_.start(now, duration(&SkillConfigBase::castEndTime));
}

MonsterState CastEnd::onTick(float now, float /*dt*/) {
    return end_.isOver(now) ? MonsterState::Idle : MonsterState::Stay;
}

}  // namespace lanehold::MonsterFSM

/*
 * Implements the moves, tests and hand-overs that the concrete states are built from. States pass
 * data on by writing an integer into the next state's object before it is entered. `SkillState`
 * takes its slot that way, and `releasePartners` undoes the hold on everyone in a pull.
 */
#include "game/monsters/states/UnitState.h"

#include <algorithm>

#include "game/combat/DamageRules.h"
#include "game/core/AvatarSkeleton.h"
#include "game/monsters/WalkDecisions.h"

namespace lanehold::MonsterFSM {
namespace {

constexpr float kFrozenSpeedScale = 0.01f;
constexpr float kRunFactor = 1.5f;

}  // namespace

void UnitState::play(AnimType animation) const {
    unit().getAvatar()->playAnimition(animation);
}

bool UnitState::isFrozen() const {
    // A scale of 0.01 or less counts as a standstill, so a unit that still creeps a little is
    // frozen too.
    return getMoveSpeedScale(&unit()) <= kFrozenSpeedScale;
}

MonsterState UnitState::attackOrWait(float now) const {
    return isAttackReady(now) ? MonsterState::BeforeAttack : MonsterState::WaitAttack;
}

float UnitState::distanceToStronghold() const {
    return getDistToEnemyStronghold(&lane(), x());
}

void UnitState::walk(float direction, float dt) const {
    // A row speed of 2 at a scale of 0.5 makes one tile per second.
    unit().placeOnRow(x() + direction * getMoveSpeedScale(&unit()) * row().walkSpeed * kTile * dt);
}

void UnitState::run(float dt) const {
    unit().setPositionX(x() + facing() * kRunFactor * getMoveSpeedScale(&unit()) * row().walkSpeed * kTile * dt);
}

void UnitState::markToDelete() const {
    unit().setMarkToDelete(true);
    unit().releaseAutoDeadCallSpace();
}

void UnitState::markToDeleteIfOffLane() const {
    if (unit().isOffLane()) markToDelete();
}

bool UnitState::chooseSkill(float now) const {
    const int slot = isCanUseSkillWhenWalk(now, &unit());
    // Nothing is stored without a usable slot, so `CastStart` keeps its old value and mustn't be
    // entered on a false answer.
    if (slot == Monster::kNone) return false;
    withSkill(MonsterState::CastStart, slot);
    return true;
}

MonsterState UnitState::withSkill(MonsterState next, int slot) const {
    // Each unit has its own state objects, so the slot reaches this unit's `next` alone. It must
    // be written before `next` runs `onEnter`, where `takeSlot` reads it.
    unit().getStateBase(next)->setIntValue(kSkillIndex, slot);
    return next;
}

void PauseState::pause(float now, AnimType animation, float seconds) {
    play(animation);
    end_.start(now, seconds);
}

MonsterState PauseState::onTick(float now, float /*dt*/) {
    return end_.isOver(now) ? MonsterState::Idle : MonsterState::Stay;
}

void SkillState::releasePartners(float now) const {
    // The partners are reached through the target list, so it can be cleared only after this loop.
    skill().forEachTarget([now](Monster* partner) {
        // One that has been taken in keeps its flag, so that nobody picks it again before the lane drops it.
        if (partner->getState() == MonsterState::Escape) return;
        partner->setMarkToIgnoreStateChange(false);
        if (partner->getState() != MonsterState::BeMerge && partner->getState() != MonsterState::BeSwallow) return;
        // It may have been caught in the air, high above the walk band.
        partner->setWalkHeight(std::clamp(partner->getWalkHeight(), 0.0f, 1.0f));
        // A dead partner is brought back to the band's height but isn't sent to `Idle`, where it
        // would start acting again.
        if (!partner->isDead()) enterState(partner, MonsterState::Idle, now);
    });
    skill().clearTarget();
    unit().setMarkToIgnoreStateChange(false);
}

}  // namespace lanehold::MonsterFSM

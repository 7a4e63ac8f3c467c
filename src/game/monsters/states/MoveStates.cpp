/*
 * Moves units along the lane and picks what they do next. `Idle` is the hub: each of its ticks
 * returns another state, never `Stay`. `Walk`, `StayDefense` and `Sleep` look for enemies
 * themselves, while `WalkBack` and `Escape` just keep going. Searches take the row's unscaled view
 * distance, but what they find is compared with a reach in pixels.
 */
#include "game/monsters/states/MoveStates.h"

#include "game/combat/Trap.h"
#include "game/monsters/TargetQueries.h"
#include "game/monsters/WalkDecisions.h"

namespace lanehold::MonsterFSM {
namespace {

constexpr float kEscapeFactor = 2;
constexpr float kPostSlack = 32;

/// Only the +x side of the post counts as away.
bool isAwayFromPost(const Monster& unit) {
    // With the post at 300, a unit at 332 is away and one at 331 is not; nor is one at 200.
    return unit.getPositionX() - static_cast<float>(unit.getDefensePosX()) >= kPostSlack;
}

}  // namespace

MonsterState Idle::onTick(float now, float /*dt*/) {
    if (row().bUserControl) return MonsterState::HeroStand;
    // This comes before the attack tests, so a frozen unit doesn't begin an attack from here.
    if (isFrozen()) return MonsterState::Walk;
    // The stronghold goes before any enemy in reach. If the attack is still cooling down, the unit
    // waits instead of walking on.
    if (distanceToStronghold() < attackReach()) return attackOrWait(now);

    const Sighting enemy = findEnemyAhead(unit(), row().viewDistance);
    if (enemy.isCloserThan(attackReach())) return attackOrWait(now);
    return enemy.isCloserThan(viewReach()) ? MonsterState::WalkToNpc : MonsterState::Walk;
}

void Walk::onEnter(float /*now*/) {
    play(AnimType::Walk);
    unit().face(teamDirection());
}

MonsterState Walk::onTick(float now, float dt) {
    markToDeleteIfOffLane();
    // A unit that has already been in a barrack skips the test, or it could be taken in again on
    // its way.
    if (Trap* barrack = unit().isHadEnterBarrack() ? nullptr : testEnterBarrack(&lane(), x())) {
        unit().setCurrentBarrackID(barrack->getID());
        // The barrack recounts its lodgers only on its own tick, after every unit has moved: take the place now,
        // or everyone who reaches it in this frame finds room and the barrack overfills.
        BarrackInfo& lodging = barrack->getBarrackInfo();
        lodging.setCurContainNum(lodging.getCurContainNum() + 1);
        return MonsterState::InBarrackWalk;
    }
    // A true answer has already stored the slot in `CastStart`, so that state must be entered at
    // once.
    if (chooseSkill(now)) return MonsterState::CastStart;
    if (canAttackStronghold()) return MonsterState::BeforeAttack;
    if (findEnemyAhead(unit(), row().viewDistance).isCloserThan(viewReach())) return MonsterState::WalkToNpc;
    walk(facing(), dt);
    return MonsterState::Stay;
}

void Escape::onEnter(float /*now*/) {
    markToDelete();
    unit().face(1);
    if (unit().getWaitToDeadCall()) unit().autoDeadCall();
}

MonsterState Escape::onTick(float /*now*/, float dt) {
    // Speed effects are left out, so even a frozen unit gets away. Setting x alone keeps its
    // present height.
    unit().setPositionX(x() + facing() * kEscapeFactor * row().walkSpeed * kTile * dt);
    markToDeleteIfOffLane();
    return MonsterState::Stay;
}

void WalkBack::onEnter(float /*now*/) {
    play(AnimType::Walk);
    unit().face(-teamDirection());
}

MonsterState WalkBack::onTick(float /*now*/, float dt) {
    markToDeleteIfOffLane();
    walk(facing(), dt);
    return MonsterState::Stay;
}

void StayDefense::onEnter(float /*now*/) {
    play(AnimType::Stand);
    unit().face(teamDirection());
}

MonsterState StayDefense::onTick(float now, float /*dt*/) {
    const Sighting enemy = findEnemyAhead(unit(), row().viewDistance);
    if (!enemy.found() || isFrozen()) return MonsterState::Stay;
    if (enemy.isCloserThan(attackReach())) return attackOrWait(now);
    // The way back starts while an enemy is in view but out of reach; with nobody in view the unit
    // stays where it is.
    return isAwayFromPost(unit()) ? MonsterState::BackToPos : MonsterState::Stay;
}

void BackToPos::onEnter(float /*now*/) {
    play(AnimType::Run);
}

MonsterState BackToPos::onTick(float /*now*/, float dt) {
    if (!isAwayFromPost(unit())) return MonsterState::StayDefense;
    // Being away means being on the +x side, so the post lies towards -x whatever the team.
    unit().face(-1);
    run(dt);
    return MonsterState::Stay;
}

void BackToPos::onExit() {
    unit().face(teamDirection());
}

void Sleep::onEnter(float /*now*/) {
    play(AnimType::Stand);
}

MonsterState Sleep::onTick(float /*now*/, float /*dt*/) {
    const bool woken = findEnemyAhead(unit(), row().viewDistance).isCloserThan(viewReach());
    return woken ? MonsterState::WalkToNpc : MonsterState::Stay;
}

}  // namespace lanehold::MonsterFSM

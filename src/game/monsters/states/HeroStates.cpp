/*
 * Turns the hero pad's buttons into movement. `HeroStand` starts a walk when a button is down, and
 * the walking states fall back to it on release; both paths lead to `BeforeAttack` when an attack
 * is possible.
 */
#include "game/monsters/states/HeroStates.h"

#include "game/hud/UIHero.h"
#include "game/monsters/TargetQueries.h"

namespace lanehold::MonsterFSM {
namespace {

bool isLeftHeld() {
    // Without a pad the button counts as released.
    return UIHero::shared() && UIHero::shared()->isLeftDown();
}

bool isRightHeld() {
    return UIHero::shared() && UIHero::shared()->isRightDown();
}

}  // namespace

MonsterState HeroMoveState::step(bool buttonHeld, float direction, float dt) const {
    markToDeleteIfOffLane();
    // The stronghold is tested before the button, so holding it down can't carry the hero past.
    if (canAttackStronghold()) return MonsterState::BeforeAttack;
    if (!buttonHeld) return MonsterState::HeroStand;
    walk(direction, dt);
    return MonsterState::Stay;
}

MonsterState HeroMoveForward::onTick(float /*now*/, float dt) {
    return step(isRightHeld(), facing(), dt);
}

MonsterState HeroMoveBackward::onTick(float /*now*/, float dt) {
    return step(isLeftHeld(), -facing(), dt);
}

void HeroStand::onEnter(float /*now*/) {
    play(AnimType::Stand);
}

MonsterState HeroStand::onTick(float now, float /*dt*/) {
    markToDeleteIfOffLane();
    // With both buttons down, left wins.
    if (isLeftHeld()) return MonsterState::HeroMoveBackward;
    if (isRightHeld()) return MonsterState::HeroMoveForward;

    const bool canStrike = isAttackReady(now) && findEnemyAhead(unit(), row().viewDistance).isCloserThan(attackReach());
    return canStrike || canAttackStronghold() ? MonsterState::BeforeAttack : MonsterState::Stay;
}

}  // namespace lanehold::MonsterFSM

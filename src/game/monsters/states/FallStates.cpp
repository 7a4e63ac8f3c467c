/*
 * Carries a unit through flinches, throws, landings and getting up again. The airborne states
 * share one tick, which advances position and fly speed through `calcFalldown` and calls the
 * state's own `land()` on touchdown to choose what follows. A light or heavy fall leads to a timed
 * get-up, while a unit thrown upright slides on with the horizontal speed left from its flight.
 */
#include "game/monsters/states/FallStates.h"

#include <cmath>

#include "game/combat/DamageRules.h"
#include "game/combat/DropOutGoodsController.h"
#include "game/core/AvatarSkeleton.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/TargetQueries.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold::MonsterFSM {
namespace {

constexpr float kGravity = 500;
constexpr float kEdgeBounce = -0.05f;
constexpr float kFlinchTime = 1;
constexpr float kMinorGetUpTime = 0.8f;
constexpr float kSeriousGetUpTime = 1;
constexpr int kLandingDamage = 1;
/// The share of its speed that a slide keeps from one frame to the next, however long the frame is.
constexpr float kSlideDamping = 0.8f;
constexpr float kSlideStopSpeed = 6.4f;

// A victim whose home team isn't `TT_Enemy` is just counted; the others also drop goods and go
// into the star evaluation.
void bookLandingKill(Monster& victim) {
    if (victim.getHomeTeamID() != TT_Enemy) return MonsterController::countKill(&victim);
    DropOutGoodsController::dropOutGoods(&victim, kLandingDamage, true);
    bookKillByPlayer(&victim);
    StarEvaluationDataController::shared()->addKillEnemy(victim.getNpcName(), "", "", true);
}

}  // namespace

bool calcFalldown(Vec2 position, Vec2 speed, Vec2& newPosition, Vec2& newSpeed, float dt, const Rect& band,
                  float rowHeight) {
    // Gravity changes the speed before the position uses it: from rest, a step of 0.1 s gives -50
    // and a drop of 5 pixels.
    newSpeed = speed + Vec2{0, -kGravity * dt};
    newPosition = position + newSpeed * dt;

    const bool pastLeft = newSpeed.x < 0 && newPosition.x < band.minX();
    const bool pastRight = newSpeed.x > 0 && newPosition.x > band.maxX();
    if (pastLeft || pastRight) {
        newPosition.x = pastLeft ? band.minX() : band.maxX();
        // The sign flips as well, so 100 to the right becomes 5 to the left and the next step
        // leads away from the edge.
        newSpeed.x *= kEdgeBounce;
    }
    // The unit must be moving down, or one thrown up from its row would land in its first frame.
    return newSpeed.y < 0 && newPosition.y < band.minY() + rowHeight;
}

void Injury::onEnter(float now) {
    pause(now, AnimType::InjuryMinor, kFlinchTime);
}

MonsterState Injury::onTick(float now, float dt) {
    if (isAttackReady(now) && findEnemyAhead(unit(), row().attackDistance).found()) return MonsterState::Idle;
    return PauseState::onTick(now, dt);
}

void InjurySerious::onEnter(float now) {
    pause(now, AnimType::InjurySerious, kFlinchTime);
}

MonsterState FallingState::onTick(float /*now*/, float dt) {
    Vec2 position;
    Vec2 speed;
    const bool landed = calcFalldown(unit().getPosition(), unit().getFlySpeed(), position, speed, dt,
                                     lane().getWalkRange(), unit().getWalkHeightPixel());
    unit().setPosition(position);
    unit().setFlySpeed(speed);
    return landed ? land() : MonsterState::Stay;
}

void StandUpMinor::onEnter(float now) {
    pause(now, AnimType::FallMinorGetUp, kMinorGetUpTime);
}

MonsterState BombFalldown::land() {
    // A unit that was dead before it landed takes no damage here, so its kill isn't booked a
    // second time.
    if (!unit().isDead()) {
        unit().setHealth(unit().getHealth() - kLandingDamage);
        if (unit().isDead()) bookLandingKill(unit());
    }
    return MonsterState::StandupSerious;
}

void StandupSerious::onEnter(float now) {
    pause(now, AnimType::FallSeriousGetUp, kSeriousGetUpTime);
}

MonsterState FlyStand::land() {
    unit().placeOnRow(x());
    return MonsterState::FlyStandSlide;
}

void FlyStandSlide::onEnter(float /*now*/) {
    unit().getAvatar()->setAnimationSpeed(0);
}

MonsterState FlyStandSlide::onTick(float /*now*/, float dt) {
    const float speed = unit().getFlySpeed().x * kSlideDamping;
    // Truncation comes first, so the slide ends below 7: a speed of 8.5 is damped to 6.8,
    // truncated to 6 and stops.
    if (std::abs(std::trunc(speed)) < kSlideStopSpeed) return MonsterState::Idle;
    unit().placeOnRow(x() + speed * dt);
    unit().setFlySpeed({speed, 0});
    return MonsterState::Stay;
}

void FlyStandSlide::onExit() {
    // Without this the states that follow would play their animations at speed 0.
    unit().getAvatar()->setAnimationSpeed(1);
}

}  // namespace lanehold::MonsterFSM

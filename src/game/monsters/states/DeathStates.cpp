/*
 * Plays out a unit's death over one second, the second half of which fades the body, then hands it
 * to `Escape`.
 */
#include "game/monsters/states/DeathStates.h"

#include <algorithm>
#include <cstdint>

#include "engine/skeleton/SkeletonNode.h"
#include "game/combat/HitEffectController.h"
#include "game/core/SkeletonWrapper.h"

namespace lanehold::MonsterFSM {
namespace {

constexpr float kDeadTime = 1;
constexpr float kFadeTime = 0.5f;
constexpr float kOpacitySteps = 256;

void setBodyAlpha(const Monster& unit, float alpha) {
    const SkeletonWrapper* body = unit.getBody();
    if (!body || !body->getSkeleton()) return;
    // Full alpha gives 256, which doesn't fit a byte, and a tick after `endTime_` gives a negative
    // alpha, so the clamp must come before the cast.
    body->getSkeleton()->setOpacity(static_cast<std::uint8_t>(std::clamp<float>(alpha * kOpacitySteps, 0, kOpaque)));
}

}  // namespace

void Dead::onEnter(float now) {
    endTime_ = now + kDeadTime;
    play(AnimType::Death);
    unit().releaseAutoDeadCallSpace();
    HitEffectController::MonsterDeadEffect(&unit());
}

MonsterState Dead::onTick(float now, float /*dt*/) {
    const float fadeStart = endTime_ - kFadeTime;
    // Entered at 10, the fade begins at 10.5; at 10.75 alpha is 1 - 0.25 / 0.5 = 0.5.
    if (now > fadeStart) setBodyAlpha(unit(), 1 - (now - fadeStart) / kFadeTime);
    return endTime_ < now ? MonsterState::Escape : MonsterState::Stay;
}

}  // namespace lanehold::MonsterFSM

/*
 * Chains the steps of a prompt's motion into one action, 0.2 + 0.2 + 2 + 2 = 4.4 s long.
 */
#include "game/hud/dormant/PromtEffect.h"

#include "engine/action/Actions.h"

namespace lanehold {
namespace {

constexpr float kSwellSeconds = 0.2f;
constexpr float kSwollenScale = 2;
constexpr float kHoldSeconds = 2;
constexpr float kFadeSeconds = 2;

}  // namespace

Action* PromtEffect::normalPromtEffect(const std::function<void()>& callback) {
    // An empty callback leaves the last slot null, because calling an empty `std::function` would
    // throw.
    return act::sequence({act::scaleTo(kSwellSeconds, kSwollenScale), act::scaleTo(kSwellSeconds, 1),
                          act::delay(kHoldSeconds), act::fadeOut(kFadeSeconds),
                          callback ? act::call(callback) : nullptr});
}

}  // namespace lanehold

/*
 * Tracks a scroll position through drag, glide and spring-back. A drag sets `value_` from its
 * starting point and samples a speed; `stopDrag` gives that speed to the damper, or to the spring
 * when the position is out of range, and `update` advances both. The position is `value_` plus the
 * spring's offset, squeezed beyond the ends, so handing an excess from one to the other must keep
 * their sum. `startDrag` has to precede `dragMove`.
 */
#include "game/core/DragRangeLimiter.h"

#include <algorithm>
#include <cmath>

namespace lanehold {
namespace {

constexpr double kFramesPerSecond = 60;
/// A longer step would make the spring overshoot and gain energy.
constexpr double kMaxSpringStep = 1.0 / 30;

constexpr float kGlideBase = 0.95f;
constexpr float kGlideFriction = 300;
constexpr float kSpringStiffness = 100;
constexpr float kSpringBase = 0.84f;
constexpr float kSpringThreshold = 0.01f;
constexpr int kSpringSwings = 1;

constexpr double kShownShareOfExcess = 0.1;
constexpr double kRangeTolerance = 0.1;
constexpr double kSlowestBounce = 0.01;
constexpr double kLongestSample = 0.2;
constexpr double kShortestSample = 0.001;
constexpr float kSampleDistance = 5;
constexpr double kLongestRestBeforeFling = 0.1;

float factorPerSecond(float factorPerFrame) {
    // 0.95 per frame leaves about 0.046 of the speed after a second.
    return static_cast<float>(std::pow(double{factorPerFrame}, kFramesPerSecond));
}

float decayed(float speed, float factor, float dt) {
    // The power of `dt` makes the decay independent of the frame rate: two steps of 1/120 s equal
    // one of 1/60 s.
    return static_cast<float>(speed * std::pow(double{factor}, double{dt}));
}

}  // namespace

void Damper::init(float speed, float /*time*/, float base, float friction) {
    speed_ = speed;
    factor_ = factorPerSecond(base);
    friction_ = friction;
}

void Damper::update(float /*time*/, float dt) {
    const float speed = decayed(speed_, factor_, dt);
    const float loss = friction_ * dt;
    // Friction stops at 0 and cannot reverse the motion. With the glide constants, 600 becomes 570
    // by the factor and 565 by friction after 1/60 s.
    speed_ = speed > 0 ? std::max(0.0f, speed - loss) : std::min(0.0f, speed + loss);
}

void SpringShake::init(float k, float base, float threshold, int swings) {
    k_ = k;
    damping_ = factorPerSecond(base);
    threshold_ = threshold;
    swings_ = swings;
}

void SpringShake::start(float offset, float velocity) {
    value_ = offset;
    velocity_ = velocity;
    swingsLeft_ = swings_;
}

void SpringShake::resetValue() {
    value_ = 0;
    velocity_ = 0;
}

void SpringShake::update(float dt) {
    if (swingsLeft_ == 0) return;
    if (dt > kMaxSpringStep) dt = static_cast<float>(kMaxSpringStep);

    const float previous = value_;
    // Once offset and velocity are both this small, the spring rests where it is.
    if (velocity_ * velocity_ + value_ * value_ > threshold_) {
        value_ += velocity_ * dt;
        // Uses the offset just moved, not the previous one, which keeps the oscillation from
        // growing as it would with the old value.
        velocity_ = decayed(velocity_, damping_, dt) - value_ * (k_ * dt);
    }
    const bool crossedZero = value_ * previous < 0;
    // With one swing, the first pass through 0 ends the motion, exactly at 0. A negative swing
    // count is never used up.
    if (crossedZero && swingsLeft_ > 0 && --swingsLeft_ == 0) value_ = 0;
}

void DragRangeLimiter::reset() {
    value_ = minValue_ = maxValue_ = speed_ = 0;
    damper_.init(0, 0, kGlideBase, kGlideFriction);
    spring_.init(kSpringStiffness, kSpringBase, kSpringThreshold, kSpringSwings);
}

void DragRangeLimiter::initRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
}

float DragRangeLimiter::getCurValue() const {
    const float value = value_ + spring_.getCurrentValue();
    const auto shownBeyond = [value](float end) {
        // In a range of 0 to 100, a value of 150 shows as 105.
        return static_cast<float>(end + (value - end) * kShownShareOfExcess);
    };
    if (value < minValue_) return shownBeyond(minValue_);
    if (value > maxValue_) return shownBeyond(maxValue_);
    return value;
}

void DragRangeLimiter::startDrag(float now) {
    // Takes over the spring's offset before it is cleared, so that catching the view in mid-spring
    // does not make it jump.
    value_ += spring_.getCurrentValue();
    dragStartValue_ = value_;
    lastSampleOffset_ = 0;
    lastSampleTime_ = now;
    speed_ = 0;
    spring_.resetValue();
}

void DragRangeLimiter::dragMove(float now, float offset) {
    sampleSpeed(now, offset);
    value_ = dragStartValue_ + offset;
    spring_.resetValue();
}

void DragRangeLimiter::stopDrag(float now) {
    // A finger that rested before lifting should not fling the view with an old speed.
    if (now > lastSampleTime_ + kLongestRestBeforeFling) speed_ = 0;

    if (isBelowRange()) {
        springBackTo(minValue_);
    } else if (isAboveRange()) {
        springBackTo(maxValue_);
    } else {
        spring_.resetValue();
    }
    // After `springBackTo` this is 0, as the spring has taken the speed over.
    damper_.setCurSpeed(now, speed_);
}

void DragRangeLimiter::update(float now, float dt) {
    damper_.update(now, dt);
    speed_ = damper_.getCurSpeed();
    value_ += speed_ * dt;
    spring_.update(dt);

    // Only outward motion bounces; a value already returning is left to glide.
    if (isBelowRange() && speed_ < -kSlowestBounce) {
        springBackTo(minValue_);
    } else if (isAboveRange() && speed_ > kSlowestBounce) {
        springBackTo(maxValue_);
    }
    // A bounce has set `speed_` to 0, and the damper must learn of it or it would push the value
    // out again.
    damper_.setCurSpeed(now, speed_);
}

bool DragRangeLimiter::isBelowRange() const {
    return value_ < minValue_ - kRangeTolerance;
}

bool DragRangeLimiter::isAboveRange() const {
    return value_ > maxValue_ + kRangeTolerance;
}

void DragRangeLimiter::sampleSpeed(float now, float offset) {
    const float elapsed = now - lastSampleTime_;
    const float moved = offset - lastSampleOffset_;
    // The distance is cut to whole units first, so 5.9 is not enough and 6 is.
    const bool due = elapsed > kLongestSample || std::abs(std::trunc(moved)) > kSampleDistance;
    // A skipped move is not lost: the last sample stays, and the next one measures from there. The
    // lower limit keeps the division away from tiny times.
    if (!due || elapsed <= kShortestSample) return;

    speed_ = moved / elapsed;
    lastSampleTime_ = now;
    lastSampleOffset_ = offset;
}

/// Hands the excess and the speed to the spring.
void DragRangeLimiter::springBackTo(float end) {
    // Must read `value_` and `speed_` before they are overwritten. At 130 with the end at 100, the
    // spring gets 30 and `value_` becomes 100, so the sum is unchanged.
    spring_.start(value_ - end, speed_);
    value_ = end;
    speed_ = 0;
}

}  // namespace lanehold

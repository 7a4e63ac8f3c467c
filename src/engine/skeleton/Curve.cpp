/*
 * Builds easing curves as lists of samples and reads them by linear interpolation. A curve without
 * samples is linear and never reaches sampledAt.
 */
#include "engine/skeleton/Curve.h"

#include <algorithm>

namespace lanehold {

Curve Curve::stepped() {
    Curve curve;
    // The value stays 0 even at a share of 1; the change comes when the next key takes over.
    curve.samples_ = {{0, 0}, {1, 0}};
    return curve;
}

Curve Curve::bezier(Vec2 first, Vec2 second) {
    constexpr int kSegments = 16;
    // Control points outside the span of time would make the curve double back.
    first.x = std::clamp(first.x, 0.0f, 1.0f);
    second.x = std::clamp(second.x, 0.0f, 1.0f);

    Curve curve;
    curve.samples_.reserve(kSegments + 1);
    for (int i = 0; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        const float rest = 1 - t;
        curve.samples_.push_back(first * (3 * rest * rest * t) + second * (3 * rest * t * t) +
                                 Vec2{1, 1} * (t * t * t));
    }
    return curve;
}

float Curve::sampledAt(float timeShare) const {
    // Starting at the second sample guarantees one before it. For shares from 0 up, the strict
    // comparison also keeps the divisor below positive.
    const auto after = std::find_if(samples_.begin() + 1, samples_.end(), [&](Vec2 at) { return at.x > timeShare; });
    if (after == samples_.end()) return samples_.back().y;
    const Vec2 before = *(after - 1);
    return before.y + (after->y - before.y) * (timeShare - before.x) / (after->x - before.x);
}

}  // namespace lanehold

/*
 * Samples a smooth curve through the control points' neighbourhood once, then reads positions from
 * the stored samples by linear interpolation.
 */
#include "game/core/BSpline.h"

#include <algorithm>
#include <cstddef>

namespace lanehold {
namespace {

// The four weights add up to 1 for every t; at t = 0 they are 1/6, 4/6, 1/6 and 0.
Vec2 blend(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return a * ((1 - 3 * t + 3 * t2 - t3) / 6) + b * ((4 - 6 * t2 + 3 * t3) / 6) +
           c * ((1 + 3 * t + 3 * t2 - 3 * t3) / 6) + d * (t3 / 6);
}

}  // namespace

int getIndex(int i, int last) {
    return i < 0 ? 0 : std::min(i, last);
}

void BSpline::build(std::span<const Vec2> points, int count) {
    curve_.clear();
    if (points.empty() || count < 1) return;

    const int last = static_cast<int>(points.size()) - 1;
    const auto control = [&](int i) { return points[getIndex(i, last)]; };
    // Indices beyond the ends repeat the end points, which pulls the curve onto them: segment 0
    // blends points 0, 0, 0, 1 and so starts exactly on point 0. Four points with a count of 10
    // give 5 segments and 51 samples.
    for (int segment = 0; segment <= last + 1; ++segment) {
        for (int sample = 0; sample < count; ++sample) {
            const float t = static_cast<float>(sample) / static_cast<float>(count);
            curve_.push_back(
                blend(control(segment - 2), control(segment - 1), control(segment), control(segment + 1), t));
        }
    }
    curve_.push_back(points.back());
}

Vec2 BSpline::getResult(float t) const {
    if (curve_.empty()) return {};

    // Keeps `index + 1` inside the curve when t is 1: with 51 samples the index stops at 49.
    constexpr float kJustBelowOne = 0.9999999f;
    const float place = static_cast<float>(curve_.size() - 1) * std::clamp(t, 0.0f, kJustBelowOne);
    const auto index = static_cast<std::size_t>(place);
    const float share = place - static_cast<float>(index);
    return curve_[index] * (1 - share) + curve_[index + 1] * share;
}

}  // namespace lanehold

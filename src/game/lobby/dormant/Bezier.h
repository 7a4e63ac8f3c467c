#pragma once

namespace lanehold {

/// One coordinate of the cubic Bezier curve from `a` to `d` with the control points `b` and `c`, at `t` from 0 to 1.
/// The map's scrolling does without it.
constexpr float bezierFun(float a, float b, float c, float d, float t) {
    const float rest = 1 - t;
    return rest * rest * rest * a + 3 * t * rest * rest * b + 3 * t * t * rest * c + t * t * t * d;
}

static_assert(bezierFun(8, 16, 32, 64, 0.5f) == 27);

}  // namespace lanehold

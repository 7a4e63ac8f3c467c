#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace lanehold {

/// A uniform cubic B-spline from the first control point to the last, sampled once and read by interpolation.
class BSpline {
public:
    /// `count` samples to a segment. Without points, or with a count below 1, the curve is empty.
    void build(std::span<const Vec2> points, int count);
    /// `t` runs from 0 to 1. An empty curve lies at the origin.
    Vec2 getResult(float t) const;

private:
    std::vector<Vec2> curve_;
};

/// `i` held within 0 and `last`.
int getIndex(int i, int last);

}  // namespace lanehold

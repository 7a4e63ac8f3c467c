#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace lanehold {

/// How a value travels from one key to the next. Linear by default.
class Curve {
public:
    /// Keeps the first key's value until the next key.
    static Curve stepped();
    /// A cubic from (0, 0) to (1, 1) with these control points; x is time, y is the way gone.
    static Curve bezier(Vec2 first, Vec2 second);

    /// The share of the way gone after a share of the time.
    float at(float timeShare) const { return samples_.empty() ? timeShare : sampledAt(timeShare); }

private:
    float sampledAt(float timeShare) const;

    /// Points of the curve from x = 0 to x = 1, joined by straight lines.
    std::vector<Vec2> samples_;
};

}  // namespace lanehold

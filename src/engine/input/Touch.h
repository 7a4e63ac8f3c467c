#pragma once

#include "engine/base/Geometry.h"

namespace lanehold {

/// The height of the view in points, on every display.
inline constexpr float kDesignHeight = 640.0f;

/// Between view coordinates (design points from the top-left) and the world's (from the bottom-left), either way.
constexpr Vec2 flipViewPoint(Vec2 point) {
    return {point.x, kDesignHeight - point.y};
}

/// One finger, or the left mouse button (id 0).
class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 viewPoint) : id_(id), start_(viewPoint), previous_(viewPoint), current_(viewPoint) {}

    void moveTo(Vec2 viewPoint) {
        previous_ = current_;
        current_ = viewPoint;
    }

    int getId() const { return id_; }

    /// World points, y up.
    Vec2 getLocation() const { return flipViewPoint(current_); }
    Vec2 getPreviousLocation() const { return flipViewPoint(previous_); }
    Vec2 getStartLocation() const { return flipViewPoint(start_); }
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }

    /// View coordinates, y down.
    Vec2 getLocationInView() const { return current_; }
    Vec2 getPreviousLocationInView() const { return previous_; }

private:
    int id_ = 0;
    Vec2 start_;
    Vec2 previous_;
    Vec2 current_;
};

}  // namespace lanehold

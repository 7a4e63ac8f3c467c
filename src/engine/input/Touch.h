#pragma once

#include "engine/base/Geometry.h"

namespace lanehold {

/// The height of the view in points, on every display.
inline constexpr float kDesignHeight = 640.0f;

/// A finger that strays further than this from where it went down drags, and no longer taps: about a millimetre on a
/// phone held sideways, beyond the wobble of a fingertip pressed and lifted in place and well short of any drag meant.
inline constexpr float kTapSlop = 8;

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
        if (current_.distanceTo(start_) > kTapSlop) isDrag_ = true;
    }

    int getId() const { return id_; }

    /// World points, y up.
    Vec2 getLocation() const { return flipViewPoint(current_); }
    Vec2 getPreviousLocation() const { return flipViewPoint(previous_); }
    Vec2 getStartLocation() const { return flipViewPoint(start_); }
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }
    /// It has strayed further than `kTapSlop` from where it began, even if it came back: it is a drag, never a tap.
    bool isDrag() const { return isDrag_; }

    /// View coordinates, y down.
    Vec2 getLocationInView() const { return current_; }
    Vec2 getPreviousLocationInView() const { return previous_; }

private:
    int id_ = 0;
    Vec2 start_;
    Vec2 previous_;
    Vec2 current_;
    bool isDrag_ = false;
};

}  // namespace lanehold

#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lanehold {

/// A whole turn, in degrees.
inline constexpr float kFullTurn = 360;

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180.0f);
}

constexpr float toDegrees(float radians) {
    return radians * (180.0f / std::numbers::pi_v<float>);
}

/// A point or a direction, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distanceTo(Vec2 other) const { return (*this - other).length(); }
    /// Counter-clockwise radians from +x.
    float angle() const { return std::atan2(y, x); }

    /// The unit vector in this direction; (1, 0) for the zero vector.
    Vec2 normalized() const {
        const float size = length();
        return size == 0 ? Vec2{1, 0} : *this / size;
    }

    /// Turned counter-clockwise about the origin.
    Vec2 rotated(float radians) const {
        const Vec2 turn = fromAngle(radians);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }

    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

/// A width and a height, in points unless its user says otherwise.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect at(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
    static constexpr Rect around(Vec2 center, Size size) {
        return at({center.x - size.width / 2, center.y - size.height / 2}, size);
    }
    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr float minX() const { return x; }
    constexpr float maxX() const { return x + width; }
    constexpr float minY() const { return y; }
    constexpr float maxY() const { return y + height; }

    constexpr Rect movedBy(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }

    constexpr bool intersects(const Rect& other) const {
        return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() || other.maxY() < minY());
    }

    /// The least rectangle that holds both.
    constexpr Rect united(const Rect& other) const {
        const float left = std::min(minX(), other.minX());
        const float bottom = std::min(minY(), other.minY());
        return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
    }

    /// What both cover; without area when they are apart.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(minX(), other.minX());
        const float bottom = std::max(minY(), other.minY());
        return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
                std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
    }
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The upright bounds of the mapped rectangle.
    constexpr Rect apply(const Rect& rect) const {
        const Vec2 corner = apply(rect.origin());
        const Vec2 across{a * rect.width, b * rect.width};
        const Vec2 up{c * rect.height, d * rect.height};
        const Vec2 low{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                       std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
        const Vec2 high = across + up - low;
        return {corner.x + low.x, corner.y + low.y, high.x - low.x, high.y - low.y};
    }

    /// The map that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// A flat map has no inverse: the result then sends every point out of reach of any hit test.
    constexpr Transform inverted() const {
        constexpr float kOutOfReach = 1e9f;
        const float determinant = a * d - b * c;
        if (determinant == 0) return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
        return {d / determinant,
                -b / determinant,
                -c / determinant,
                a / determinant,
                (c * ty - d * tx) / determinant,
                (b * tx - a * ty) / determinant};
    }
};

}  // namespace lanehold

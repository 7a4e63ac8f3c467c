#pragma once

#include <cstdint>

namespace lanehold {

/// A colour without its opacity, 0 to 255 a channel, as tints and labels take it.
struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

/// A colour with its opacity, 0 to 255 a channel, as vertices and slots carry it.
struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

/// A colour with its opacity, 0 to 1 a channel, as the tables and the debug outlines give it.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kYellow{255, 255, 0};
inline constexpr std::uint8_t kOpaque = 255;

/// The product of two channels, with 255 standing for 1.
constexpr std::uint8_t modulate(std::uint8_t left, std::uint8_t right) {
    return static_cast<std::uint8_t>((left * right + 127) / 255);
}

constexpr Color4 modulate(Color4 left, Color4 right) {
    return {modulate(left.r, right.r), modulate(left.g, right.g), modulate(left.b, right.b), modulate(left.a, right.a)};
}

constexpr Color4 withOpacity(Color3 color, std::uint8_t opacity) {
    return {color.r, color.g, color.b, opacity};
}

/// The form in which vertices carry a colour.
constexpr Color4 premultiplied(Color4 color) {
    return {modulate(color.r, color.a), modulate(color.g, color.a), modulate(color.b, color.a), color.a};
}

}  // namespace lanehold

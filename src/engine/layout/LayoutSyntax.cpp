/*
 * Converts plain layout values into numbers, points, factors and colours, and gives nothing, not a
 * partial result, when a part has the wrong form. Percentages resolve against the size that the
 * caller passes in. Numbers inside texts go through parseAll, which must use up its whole input.
 */
#include "engine/layout/LayoutSyntax.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace lanehold::layoutSyntax {
namespace {

template <class Number, class... Base>
std::optional<Number> parseAll(std::string_view text, Base... base) {
    Number number{};
    const char* const end = text.data() + text.size();
    // Parsing that stops early fails, so "40x" is no number. The finite test matters for texts
    // such as "inf" and "nan", which from_chars accepts for floats.
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    return error == std::errc{} && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<Vec2> both(std::optional<float> x, std::optional<float> y) {
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

}  // namespace

std::optional<float> number(const LayoutValue& value) {
    return value.number() && std::isfinite(*value.number()) ? std::optional(*value.number()) : std::nullopt;
}

std::optional<float> length(const LayoutValue& value, float whole) {
    if (!value.text()) return number(value);
    std::string text = *value.text();
    std::erase(text, ' ');
    const std::size_t sign = text.find('%');
    if (sign == std::string::npos) return std::nullopt;

    std::string_view rest = std::string_view(text).substr(sign + 1);
    const bool exact = rest.empty();
    // from_chars takes a leading minus but no plus, so only the plus is cut off.
    if (rest.starts_with('+')) {
        rest.remove_prefix(1);
    } else if (!exact && !rest.starts_with('-')) {
        return std::nullopt;
    }
    // With `whole` at 320, "100%-40" splits into 100 and -40 and gives 320 * 100 / 100 - 40 = 280.
    const std::optional<float> percent = parseAll<float>(std::string_view(text).substr(0, sign));
    const std::optional<float> offset = exact ? 0.0f : parseAll<float>(rest);
    return percent && offset ? std::optional(whole * *percent / 100 + *offset) : std::nullopt;
}

std::optional<Vec2> point(const LayoutValue& value, Size whole) {
    if (value.items.size() != 2) return std::nullopt;
    return both(length(value.items[0], whole.width), length(value.items[1], whole.height));
}

std::optional<Vec2> factors(const LayoutValue& value) {
    if (value.items.size() != 2) return both(number(value), number(value));
    return both(number(value.items[0]), number(value.items[1]));
}

std::optional<Color3> color(const LayoutValue& value) {
    constexpr std::string_view kForm = "#rrggbb";
    constexpr int kHex = 16;
    const std::string* text = value.text();
    if (!text || text->size() != kForm.size() || text->front() != '#') return std::nullopt;
    // The length check leaves exactly six digits. "#ff8000" gives 255, 128 and 0, as each cast
    // keeps the low eight bits.
    const std::optional<unsigned> rgb = parseAll<unsigned>(std::string_view(*text).substr(1), kHex);
    if (!rgb) return std::nullopt;
    return Color3{static_cast<std::uint8_t>(*rgb >> 16), static_cast<std::uint8_t>(*rgb >> 8),
                  static_cast<std::uint8_t>(*rgb)};
}

}  // namespace lanehold::layoutSyntax

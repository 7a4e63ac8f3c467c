/*
 * Gives typed access to the fields of one node's table. The typed getters go through read, which
 * runs a parser on the field and fails the document when the field is set but has the wrong form.
 * Along the way value remembers which fields were asked for, so warnOfUnreadFields has to come
 * after all the reading to report the rest.
 */
#include "engine/layout/LayoutEntry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutSyntax.h"

namespace lanehold {
namespace {

bool isLeftOut(const LayoutValue& value) {
    return !value || (value.flag() && !*value.flag());
}

}  // namespace

LayoutEntry::LayoutEntry(LayoutDocument& document, const LayoutValue& table, Size parentSize, std::string place)
    : document_(document), table_(table), parentSize_(parentSize), place_(std::move(place)) {}

template <class Parse>
auto LayoutEntry::read(std::string_view name, const char* form, Parse parse) {
    const LayoutValue& field = value(name);
    auto result = parse(field);
    // An absent field or false parses to nothing without complaint. A flag still reads false as an
    // answer, because its parser gives a result.
    if (!result && !isLeftOut(field)) fail(std::string(name) + " must be " + form);
    return result;
}

const LayoutValue& LayoutEntry::value(std::string_view name) {
    // Keeps the field's address, not its name, so the table must not change or move while the
    // entry is in use.
    return *readFields_.emplace_back(&table_[name]);
}

std::optional<bool> LayoutEntry::flag(std::string_view name) {
    return read(name, "true or false",
                [](const LayoutValue& field) { return field.flag() ? std::optional(*field.flag()) : std::nullopt; });
}

std::optional<float> LayoutEntry::number(std::string_view name) {
    return read(name, "a number", layoutSyntax::number);
}

std::optional<int> LayoutEntry::integer(std::string_view name) {
    return read(name, "a whole number", [](const LayoutValue& field) -> std::optional<int> {
        // A float holds every whole number up to 16777216, but 16777217 would already round to it.
        // NaN fails the last test below, as it differs even from itself.
        constexpr float kLargestExact = 1 << 24;
        const std::optional<float> number = layoutSyntax::number(field);
        if (!number || std::abs(*number) > kLargestExact || std::trunc(*number) != *number) return std::nullopt;
        return static_cast<int>(*number);
    });
}

std::optional<std::string> LayoutEntry::text(std::string_view name) {
    return read(name, "a text",
                [](const LayoutValue& field) { return field.text() ? std::optional(*field.text()) : std::nullopt; });
}

std::optional<Color3> LayoutEntry::color(std::string_view name) {
    return read(name, "like \"#rrggbb\"", layoutSyntax::color);
}

std::optional<Vec2> LayoutEntry::factors(std::string_view name) {
    return read(name, "one number or two", layoutSyntax::factors);
}

std::optional<float> LayoutEntry::width(std::string_view name) {
    return read(name, "like 40 or \"100%-40\"",
                [this](const LayoutValue& field) { return layoutSyntax::length(field, parentSize_.width); });
}

std::optional<Vec2> LayoutEntry::point(std::string_view name) {
    return read(name, "like { 40, \"100%-40\" }",
                [this](const LayoutValue& field) { return layoutSyntax::point(field, parentSize_); });
}

std::optional<Size> LayoutEntry::size(std::string_view name) {
    // Read as a point, so the first value may be a share of the parent's width and the second of
    // its height.
    const std::optional<Vec2> corner = point(name);
    return corner ? std::optional(Size{corner->x, corner->y}) : std::nullopt;
}

void LayoutEntry::fail(const std::string& reason) const {
    document_.fail(place_, reason);
}

void LayoutEntry::warn(const std::string& reason) const {
    document_.warn(place_, reason);
}

void LayoutEntry::warnOfUnreadFields() const {
    for (const auto& [name, field] : table_.fields) {
        // A field set to false is not reported, whether or not it was read.
        if (!isLeftOut(field) && std::ranges::count(readFields_, &field) == 0) warn("unknown property " + name);
    }
}

}  // namespace lanehold

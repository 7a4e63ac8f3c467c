#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayoutValue.h"

// How layouts write their values. Each reader gives nothing for a value of another form.
namespace lanehold::layoutSyntax {

/// A number that is finite.
std::optional<float> number(const LayoutValue& value);
/// Points, or a share of `whole` with an optional offset: 40, "50%", "100%-40".
std::optional<float> length(const LayoutValue& value, float whole);
/// Two lengths: { "50%", 40 }.
std::optional<Vec2> point(const LayoutValue& value, Size whole);
/// Two numbers, or one that stands for both.
std::optional<Vec2> factors(const LayoutValue& value);
/// "#rrggbb"
std::optional<Color3> color(const LayoutValue& value);

}  // namespace lanehold::layoutSyntax

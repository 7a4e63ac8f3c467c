#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace lanehold {

/// Cuts at each of the separators and keeps empty pieces; the empty text is one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separators);
/// Replaces every occurrence, left to right, never searching what it has put in.
std::string replace(std::string_view text, std::string_view from, std::string_view to);
/// The file up to its first zero byte; empty when it is missing.
std::string readTxtFile(const std::string& path);

bool isInArray(const std::vector<int>& values, int value);
bool isInArray(const std::vector<std::string>& values, std::string_view value);
/// The tables' rule for a list of names: an empty one lets every name through.
inline bool passesFilter(const std::vector<std::string>& filter, std::string_view name) {
    return filter.empty() || isInArray(filter, name);
}

/// Unlike `std::clamp` it accepts crossed limits: `max` wins.
constexpr float clampMinMax(float value, float min, float max) {
    const float raised = value < min ? min : value;
    return raised > max ? max : raised;
}

constexpr Vec2 clampMinMax(Vec2 point, Vec2 min, Vec2 max) {
    return {clampMinMax(point.x, min.x, max.x), clampMinMax(point.y, min.y, max.y)};
}

/// Distances count in whole points, truncated.
bool isOverlapForRectAndCircle(const Rect& rect, Vec2 centre, float radius);
/// Whether the point is strictly left of the line from (x1, y1) to (x2, y2).
bool isInLeft(Vec2 point, float x1, float y1, float x2, float y2);
/// For a convex polygon of `count` x, y pairs, wound either way.
bool isPointInPolygon(Vec2 point, const float* xy, int count);

}  // namespace lanehold

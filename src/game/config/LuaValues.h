#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace lanehold {

class CElement;

// Compound values of the Lua tables, written as lists. Every reader accepts a null element.

/// From two corners: {x1, y1, x2, y2}.
Rect getRectFromTable(const CElement* element, const Rect& fallback);
Vec2 getPointFromTable(const CElement* element);
/// From {alpha, red, green, blue}; a missing channel is 1.
Color4F getColorFromTable(const CElement* element);

/// As many entries as the table has, read from the keys 1..n. False, with `out` untouched, for a null element.
bool getIntArrayFromTable(const CElement* element, std::vector<int>& out);
bool getStringArrayFromTable(const CElement* element, std::vector<std::string>& out);
void getStringArrayFromTable(const CElement* element, std::string* array, int count);

}  // namespace lanehold

/*
 * Converts lists in Lua tables into points, rectangles, colors and arrays. Single entries are
 * fetched through `entryAt`, and the two vector readers share `readList`.
 */
#include "game/config/LuaValues.h"

#include "game/core/CLConfig.h"

namespace lanehold {

namespace {

/// The entry of a list at a position counted from 1.
template <class T>
T entryAt(const CElement& list, int position, const T& fallback = {}) {
    T value{};
    // Keys are looked up as text, so position 1 is the key "1".
    list.get(value, std::to_string(position), fallback);
    return value;
}

template <class T>
bool readList(const CElement* list, std::vector<T>& out) {
    if (!list) return false;
    // The size counts all entries of the table, whatever their keys. A table with the keys 1 and 3
    // gives two values: that of key 1 and an empty one for key 2.
    out.resize(list->getElementMap().size());
    int position = 1;
    for (T& value : out) value = entryAt<T>(*list, position++);
    return true;
}

}  // namespace

Rect getRectFromTable(const CElement* element, const Rect& fallback) {
    if (!element) return fallback;
    const Vec2 origin = getPointFromTable(element);
    // The second corner becomes a size: {10, 20, 50, 80} gives origin 10, 20 with width 40 and
    // height 60.
    return {origin.x, origin.y, entryAt<float>(*element, 3) - origin.x, entryAt<float>(*element, 4) - origin.y};
}

Vec2 getPointFromTable(const CElement* element) {
    if (!element) return {};
    return {entryAt<float>(*element, 1), entryAt<float>(*element, 2)};
}

Color4F getColorFromTable(const CElement* element) {
    if (!element) return {};
    const auto channel = [element](int position) { return entryAt(*element, position, 1.0f); };
    // Alpha comes first in the list but last in the color, hence the shifted positions.
    return {.r = channel(2), .g = channel(3), .b = channel(4), .a = channel(1)};
}

bool getIntArrayFromTable(const CElement* element, std::vector<int>& out) {
    return readList(element, out);
}

bool getStringArrayFromTable(const CElement* element, std::vector<std::string>& out) {
    return readList(element, out);
}

// `array` must have room for `count` strings. Missing entries are written as empty, further ones
// are ignored, and a null element leaves the array as it was.
void getStringArrayFromTable(const CElement* element, std::string* array, int count) {
    if (!element) return;
    for (int i = 0; i < count; ++i) array[i] = entryAt<std::string>(*element, i + 1);
}

}  // namespace lanehold

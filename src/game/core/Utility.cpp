/*
 * Small helpers for text, files, lists and plane geometry that keep no state between calls.
 */
#include "game/core/Utility.h"

#include <algorithm>
#include <cmath>

#include "object/TextAlgorithms.h"
#include "object/VFileSystemEngine.h"

namespace lanehold {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    return oo::splitText(text, separators, oo::EmptyPieces::Keep);
}

std::string replace(std::string_view text, std::string_view from, std::string_view to) {
    return oo::replaceText(text, from, to);
}

std::string readTxtFile(const std::string& path) {
    // The view points into the temporary file contents, so it is copied before the statement ends.
    return std::string(oo::beforeZero<char>(VFileSystemEngine().readFile(path)));
}

bool isInArray(const std::vector<int>& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

bool isInArray(const std::vector<std::string>& values, std::string_view value) {
    return std::ranges::find(values, value) != values.end();
}

bool isOverlapForRectAndCircle(const Rect& rect, Vec2 centre, float radius) {
    const Vec2 offset = centre - rect.center();
    const Vec2 distance{std::abs(std::trunc(offset.x)), std::abs(std::trunc(offset.y))};
    const Vec2 half{rect.width / 2, rect.height / 2};
    if (distance.x > half.x + radius || distance.y > half.y + radius) return false;
    if (distance.x <= half.x || distance.y <= half.y) return true;
    // Only the corner regions get here. For a 10 by 10 rectangle and radius 5, an offset of (8, 9)
    // leaves (3, 4) beyond the corner, and 25 <= 25 overlaps; (9, 9) leaves 32 and does not.
    return std::trunc((distance - half).lengthSquared()) <= radius * radius;
}

bool isInLeft(Vec2 point, float x1, float y1, float x2, float y2) {
    // The dot product with the line's right-hand normal is negative on the left: going from (0, 0)
    // to (0, 1), the point (-1, 0) gives -1.
    return Vec2{y2 - y1, x1 - x2}.dot(point - Vec2{x1, y1}) < 0;
}

bool isPointInPolygon(Vec2 point, const float* xy, int count) {
    int leftOf = 0;
    for (int vertex = 0; vertex < count; ++vertex) {
        const float* from = xy + 2 * vertex;
        // The modulo closes the polygon with an edge from the last vertex to the first.
        const float* to = xy + 2 * ((vertex + 1) % count);
        if (isInLeft(point, from[0], from[1], to[0], to[1])) ++leftOf;
    }
    // Inside means on the same side of every edge; which side depends on the winding.
    return leftOf == 0 || leftOf == count;
}

}  // namespace lanehold

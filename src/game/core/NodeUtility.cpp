/*
 * Finds nodes by a path of tags and draws rectangle outlines from colours given as float shares.
 */
#include "game/core/NodeUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "game/core/Utility.h"

namespace lanehold {

Node* findChildren(Node* node, std::string_view path) {
    for (const std::string& tag : split(path, "/")) {
        // A part that is not a number becomes tag 0. After a miss the remaining parts are skipped.
        if (node) node = node->getChildByTag(std::atoi(tag.c_str()));
    }
    return node;
}

void drawRect(Renderer& renderer, const Rect& rect, Color4F color) {
    const auto channel = [](float share) {
        // Clamped first, since a share outside 0 to 1 would not fit the byte.
        return static_cast<std::uint8_t>(std::lround(clampMinMax(share, 0, 1) * kOpaque));
    };
    renderer.setDrawColor({channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
    renderer.drawOutline(rect);
}

void drawRect(Renderer& renderer, Vec2 corner1, Vec2 corner2, Color4F color) {
    // The corners may come in any order: (5, 1) and (2, 4) give the origin (2, 1) and a size of 3
    // by 3.
    const Vec2 span = corner2 - corner1;
    drawRect(renderer,
             {std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y), std::abs(span.x), std::abs(span.y)},
             color);
}

}  // namespace lanehold

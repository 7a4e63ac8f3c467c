#pragma once

#include "engine/scene/Node.h"
#include "game/shell/UIBase.h"

namespace lanehold {

/// The width that the strips along the top and the bottom of a battle are laid out for. They scale to the view's.
inline constexpr float kStripWidth = kLayoutSize.width;

/// Whether the world point lies on the node's content, its edges left out. False without a node.
inline bool isStrictlyInside(const Node* node, Vec2 worldPoint) {
    if (!node) return false;
    const Vec2 point = node->convertToNodeSpace(worldPoint);
    const Size size = node->getContentSize();
    return point.x > 0 && point.x < size.width && point.y > 0 && point.y < size.height;
}

/// Where the node stands in the world; the origin without a node.
inline Vec2 worldPositionOf(const Node* node) {
    return node && node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : Vec2{};
}

}  // namespace lanehold

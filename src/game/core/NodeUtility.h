#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace lanehold {

class Node;
class Renderer;
class Sprite;

/// Follows a path of child tags such as "3/12". Null as soon as one is missing.
Node* findChildren(Node* node, std::string_view path);

/// The engine's nodes have no components.
inline Sprite* getSpriteComponent(Node*) {
    return nullptr;
}

/// An outline, for use while drawing.
void drawRect(Renderer& renderer, const Rect& rect, Color4F color);
void drawRect(Renderer& renderer, Vec2 corner1, Vec2 corner2, Color4F color);

}  // namespace lanehold

#pragma once

#include "engine/base/Geometry.h"

namespace lanehold {

class Renderer;
class SpriteFrame;
struct DrawState;

// For widgets that draw a picture piece by piece. Places are given in the untrimmed picture, y up, so that a frame
// that was trimmed or turned when it was packed draws the same.

/// The texture coordinate of a point of the picture.
Vec2 textureCoordinateAt(const SpriteFrame& frame, Vec2 point);

/// Draws `part` of the picture stretched over `target`.
void drawFramePart(Renderer& renderer, const DrawState& state, const SpriteFrame& frame, const Rect& part,
                   const Rect& target);

}  // namespace lanehold

/*
 * Maps places in the untrimmed picture to texture coordinates, and draws a rectangle of that
 * picture as one quad.
 */
#include "engine/ui/FrameParts.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace lanehold {

Vec2 textureCoordinateAt(const SpriteFrame& frame, Vec2 point) {
    const Rect drawn = frame.shape().drawnRect();
    const auto [bottomLeft, bottomRight, topRight, topLeft] =
        frame.texture()->coordinates(frame.shape().rect, frame.shape().rotated);
    // Walks along the two edges that meet at the bottom left corner, so a turned frame needs no
    // case of its own. The drawn area must not be empty, since its sides are divisors.
    return bottomLeft + (bottomRight - bottomLeft) * ((point.x - drawn.x) / drawn.width) +
           (topLeft - bottomLeft) * ((point.y - drawn.y) / drawn.height);
}

void drawFramePart(Renderer& renderer, const DrawState& state, const SpriteFrame& frame, const Rect& part,
                   const Rect& target) {
    const Rect drawn = part.intersection(frame.shape().drawnRect());
    if (drawn.width <= 0 || drawn.height <= 0 || target.width <= 0 || target.height <= 0) return;

    // The scale comes from the whole part, not from what trimming left of it, so trimmed space
    // keeps its share of the target. A part 10 wide at x = 30, drawn 20 wide at x = 100, gives a =
    // 2 and tx = 40, and 30 * 2 + 40 is 100.
    Transform stretch{.a = target.width / part.width, .d = target.height / part.height};
    stretch.tx = target.x - part.x * stretch.a;
    stretch.ty = target.y - part.y * stretch.d;
    Corners coordinates = cornersOf(drawn);
    for (Vec2& corner : coordinates) corner = textureCoordinateAt(frame, corner);
    renderer.drawQuad(frame.texture(), BlendMode::Normal, cornersOf(drawn, state.transform * stretch), coordinates,
                      state.color);
}

}  // namespace lanehold

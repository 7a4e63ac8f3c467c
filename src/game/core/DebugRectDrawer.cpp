/*
 * Keeps two opposite corners and a colour on a node; the rectangle overload passes its origin and
 * its far corner to the corner overload, which calls `setup`.
 */
#include "game/core/DebugRectDrawer.h"

namespace lanehold {

DebugRectDrawer* DebugRectDrawer::create(Vec2 corner1, Vec2 corner2, Color4F color) {
    DebugRectDrawer* drawer = create();
    if (drawer) drawer->setup(corner1, corner2, color);
    return drawer;
}

DebugRectDrawer* DebugRectDrawer::create(const Rect& rect, Color4F color) {
    return create(rect.origin(), {rect.maxX(), rect.maxY()}, color);
}

void DebugRectDrawer::setup(Vec2 corner1, Vec2 corner2, Color4F color) {
    corner1_ = corner1;
    corner2_ = corner2;
    rectColor_ = color;
}

}  // namespace lanehold

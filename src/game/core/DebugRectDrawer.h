#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace lanehold {

/// Marks a rectangle in the scene graph, where a debugger can find it. It draws nothing.
class DebugRectDrawer : public Node {
public:
    static DebugRectDrawer* create() { return makeAutoreleased<DebugRectDrawer>(); }
    static DebugRectDrawer* create(Vec2 corner1, Vec2 corner2, Color4F color);
    static DebugRectDrawer* create(const Rect& rect, Color4F color);

    void setup(Vec2 corner1, Vec2 corner2, Color4F color);

private:
    Vec2 corner1_;
    Vec2 corner2_;
    Color4F rectColor_;
};

}  // namespace lanehold

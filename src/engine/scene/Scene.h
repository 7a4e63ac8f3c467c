#pragma once

#include "engine/scene/Node.h"

namespace lanehold {

/// The root of what the director shows. It has the window's size.
class Scene : public Node {
public:
    static Scene* create() { return makeAutoreleased<Scene>(); }
    Scene();
};

}  // namespace lanehold

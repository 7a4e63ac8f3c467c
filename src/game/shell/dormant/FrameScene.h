#pragma once

#include "engine/scene/Scene.h"

namespace lanehold {

/// A root scene whose one layer picks the next scene when it enters: see `FrameLayer`.
class FrameScene : public Scene {
public:
    static FrameScene* create() { return makeAutoreleased<FrameScene>(); }

    /// Puts a `FrameLayer` in the scene and makes the scene the running one.
    virtual void runThisScene();
};

}  // namespace lanehold

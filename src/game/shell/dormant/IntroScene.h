#pragma once

#include "engine/scene/Scene.h"

namespace lanehold {

/// The intro, pushed over the running scene. Its play button pops it again.
class IntroScene : public Scene {
public:
    static IntroScene* create() { return makeAutoreleased<IntroScene>(); }
    IntroScene();
    ~IntroScene() override;

    /// Slides in from the left.
    virtual void runThisScene();
};

}  // namespace lanehold

#pragma once

#include "engine/scene/Scene.h"

namespace lanehold {

class WelcomeLayer;

/// The scene of the title.
class WelcomeScene : public Scene {
public:
    static WelcomeScene* create() { return makeAutoreleased<WelcomeScene>(); }

    /// Loads the texts, the interface sounds and the title, and takes the running scene's place. Without a title there
    /// is no way into the game, so it then tells the player and ends the program with a failure.
    virtual void runThisScene();
    void onEnter() override;

    WelcomeLayer* getTitleLayer() const { return titleLayer_; }

private:
    WelcomeLayer* titleLayer_ = nullptr;
};

}  // namespace lanehold

#pragma once

#include "engine/scene/Layer.h"

namespace lanehold {

class Scene;

/// The splash: one picture that fades and hands over to the title. Entering it again after that ends the program.
class StartGameLayer : public Layer {
public:
    /// A new scene that holds a splash.
    static Scene* scene();
    static StartGameLayer* create() { return makeAutoreleased<StartGameLayer>(); }
    ~StartGameLayer() override;

    bool init() override;
    void onEnter() override;

    virtual void endGame();
    void menuCloseCallback(Node* sender);

private:
    void onSplashActionComplate();

    bool firstEntry_ = true;
};

}  // namespace lanehold

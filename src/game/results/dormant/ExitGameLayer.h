#pragma once

#include "engine/scene/Layer.h"

namespace lanehold {

class LevelScene;
class ResourceManager;

/// A white panel in the upper-left corner with an exit button over a close button that opens the pause screen.
/// It takes the touches that begin on it.
class ExitGameLayer : public ColorLayer {
public:
    static ExitGameLayer* create() { return makeAutoreleased<ExitGameLayer>(); }
    ExitGameLayer();
    bool init() override;

    /// Builds the two buttons and fits the panel around them.
    void initData(ResourceManager* resources, LevelScene* scene);
    /// The exit button: leaves the game's scene, when that is where the panel lies.
    void menuCallback(Node* sender);
    /// The close button: pauses the battle, if one is running.
    void menuPauseCallback(Node* sender);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    ResourceManager* resources_ = nullptr;
    LevelScene* scene_ = nullptr;
};

}  // namespace lanehold

#pragma once

#include "engine/scene/Layer.h"

namespace lanehold {

class LevelScene;
class ResourceManager;

/// A plain pause overlay built in code: a pale veil over the whole screen, a big caption and a continue button.
/// It takes the touches that begin on it.
class PauseDemoLayer : public ColorLayer {
public:
    PauseDemoLayer();
    bool init() override;

    /// Builds the content and pops it in.
    void initData(ResourceManager* resources, LevelScene* scene);
    void showAction();
    /// The continue button.
    void menuCallback(Node* sender);
    /// The end of the pop-in.
    void callbackRemoveActionWhenDidAction(Node* node);

    bool onTouchBegan(const Touch& touch) override;
    void onExit() override;

private:
    ResourceManager* resources_ = nullptr;
    LevelScene* scene_ = nullptr;
};

}  // namespace lanehold

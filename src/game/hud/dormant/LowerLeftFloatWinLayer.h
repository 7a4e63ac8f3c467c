#pragma once

#include "game/hud/dormant/FloatMenuLayer.h"

namespace lanehold {

class LevelScene;
class ResourceManager;

/// The buttons of the bottom-left corner: the building upgrades, and a level button that does nothing.
class LowerLeftFloatWinLayer : public FloatMenuLayer {
public:
    static LowerLeftFloatWinLayer* create() { return makeAutoreleased<LowerLeftFloatWinLayer>(); }
    LowerLeftFloatWinLayer() : FloatMenuLayer("LowerLeftFloatWinLayer") {}

    /// Builds the buttons in their corner, hidden.
    void initData(ResourceManager* resources, LevelScene* scene);

private:
    void onUpgrade();
    void onLevel();

    LevelScene* scene_ = nullptr;
};

}  // namespace lanehold

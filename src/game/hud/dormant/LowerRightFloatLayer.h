#pragma once

#include "game/hud/dormant/FloatMenuLayer.h"

namespace lanehold {

class LevelScene;

/// The back button of the bottom-right corner, which shows the lobby.
class LowerRightFloatLayer : public FloatMenuLayer {
public:
    static LowerRightFloatLayer* create() { return makeAutoreleased<LowerRightFloatLayer>(); }
    LowerRightFloatLayer() : FloatMenuLayer("LowerRightFloatLayer") {}

    /// Builds the button in its corner, hidden.
    void initData(LevelScene* scene);

private:
    void onBack();

    LevelScene* scene_ = nullptr;
};

}  // namespace lanehold

#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The screen after a battle: stars, rewards, unlocks and the ways on.
class GameResultLayer : public UIBase {
public:
    static GameResultLayer* create() { return makeAutoreleased<GameResultLayer>(); }
    /// Null until its layout has been loaded.
    static GameResultLayer* shared();

    void setShow(bool show);
};

}  // namespace lanehold

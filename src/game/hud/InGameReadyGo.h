#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The call that opens a battle. Its end lets the battle layer go on.
class InGameReadyGo : public UIBase {
public:
    static InGameReadyGo* create() { return makeAutoreleased<InGameReadyGo>(); }
    /// Null until its layout has been loaded.
    static InGameReadyGo* shared();

    void playAnim();
};

}  // namespace lanehold

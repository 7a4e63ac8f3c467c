#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The level map inside the lobby.
class BigMapBar : public UIBase {
public:
    static BigMapBar* create() { return makeAutoreleased<BigMapBar>(); }
};

}  // namespace lanehold

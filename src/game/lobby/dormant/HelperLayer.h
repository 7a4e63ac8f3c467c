#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The help overlay of the settings popup.
class HelperLayer : public UIBase {
public:
    static HelperLayer* create() { return makeAutoreleased<HelperLayer>(); }
};

}  // namespace lanehold

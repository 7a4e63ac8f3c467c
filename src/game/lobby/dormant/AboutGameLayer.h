#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The credits popup.
class AboutGameLayer : public UIBase {
public:
    static AboutGameLayer* create() { return makeAutoreleased<AboutGameLayer>(); }
};

}  // namespace lanehold

#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The tutorial's highlight: swallows every touch outside its circle.
class NewGuide : public UIBase {
public:
    static NewGuide* create() { return makeAutoreleased<NewGuide>(); }
    /// Null until its layout has been loaded.
    static NewGuide* share();

    void setShow(bool show, Vec2 screenPoint);
};

}  // namespace lanehold

#pragma once

#include <string>

#include "game/shell/UIBase.h"

namespace lanehold {

/// The tutorial's pointer at a tower icon or at the lane: swallows every touch outside its box.
class skillGuide : public UIBase {
public:
    static skillGuide* create() { return makeAutoreleased<skillGuide>(); }
    /// Null until its layout has been loaded.
    static skillGuide* share();

    void setShow(bool show, Vec2 screenPoint);
    void setIcon(const std::string& imageKey);
    /// The "yellowLight" sprite: on for a button, off for the lane.
    void setGlowVisible(bool visible);
};

}  // namespace lanehold

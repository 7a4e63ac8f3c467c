#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// A marker on the map that opens at a total of stars.
class HoleShow : public UIBase {
public:
    static HoleShow* create() { return makeAutoreleased<HoleShow>(); }
};

}  // namespace lanehold

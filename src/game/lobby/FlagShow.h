#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// A level's flag on the map.
class FlagShow : public UIBase {
public:
    static FlagShow* create() { return makeAutoreleased<FlagShow>(); }
};

}  // namespace lanehold

#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// Counts the stars held so far in a battle.
class CurProgress : public UIBase {
public:
    static CurProgress* create() { return makeAutoreleased<CurProgress>(); }
    /// Null until its layout has been loaded.
    static CurProgress* shared();

    void initLevelData();
    void tick();
};

}  // namespace lanehold

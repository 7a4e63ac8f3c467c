#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The window in which traps and soldiers are picked before a battle.
class shoudongxuanze : public UIBase {
public:
    static shoudongxuanze* create() { return makeAutoreleased<shoudongxuanze>(); }
    /// Null until its layout has been loaded.
    static shoudongxuanze* share();

    void initTable();
    void setShow(bool show);
    /// Handed back to the battle layer by the continue button.
    void setEntryTime(float dt);
};

}  // namespace lanehold

#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The window in which traps and soldiers are picked before a battle.
class shoudongxuanze : public UIBase {
public:
    static shoudongxuanze* create() { return makeAutoreleased<shoudongxuanze>(); }
    /// Null until its layout has been loaded.
    static shoudongxuanze* share() { return shared_; }

    shoudongxuanze() { shared_ = this; }
    ~shoudongxuanze() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void initTable();
    void setShow(bool show);
    /// Handed back to the battle layer by the continue button.
    void setEntryTime(float dt);

private:
    static inline shoudongxuanze* shared_ = nullptr;
};

}  // namespace lanehold

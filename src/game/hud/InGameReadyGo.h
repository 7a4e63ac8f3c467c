#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The call that opens a battle. Its end lets the battle layer go on.
class InGameReadyGo : public UIBase {
public:
    static InGameReadyGo* create() { return makeAutoreleased<InGameReadyGo>(); }
    /// Null until its layout has been loaded.
    static InGameReadyGo* shared() { return shared_; }

    InGameReadyGo() { shared_ = this; }
    ~InGameReadyGo() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void playAnim();

private:
    static inline InGameReadyGo* shared_ = nullptr;
};

}  // namespace lanehold

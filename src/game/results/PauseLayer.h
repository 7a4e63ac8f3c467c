#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The pause screen.
class PauseLayer : public UIBase {
public:
    static PauseLayer* create() { return makeAutoreleased<PauseLayer>(); }
    /// Null until its layout has been loaded.
    static PauseLayer* shared() { return shared_; }

    PauseLayer() { shared_ = this; }
    ~PauseLayer() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void setShow(bool show);
    /// Closes as the continue button does, whichever way out was chosen before.
    void closeAndContinue();

private:
    static inline PauseLayer* shared_ = nullptr;
};

}  // namespace lanehold

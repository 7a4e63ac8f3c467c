#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The briefing that opens from a level's flag.
class PushWindowLayer : public UIBase {
public:
    static PushWindowLayer* create() { return makeAutoreleased<PushWindowLayer>(); }
    /// Null until its layout has been loaded.
    static PushWindowLayer* shared() { return shared_; }

    PushWindowLayer() { shared_ = this; }
    ~PushWindowLayer() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void setShow(bool show);
    /// True while "close" plays, after either button.
    bool isClosing() const;
    /// The close button; the back key presses it too.
    void onClickX();

private:
    static inline PushWindowLayer* shared_ = nullptr;
};

}  // namespace lanehold

#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The screen after a battle: stars, rewards, unlocks and the ways on.
class GameResultLayer : public UIBase {
public:
    static GameResultLayer* create() { return makeAutoreleased<GameResultLayer>(); }
    /// Null until its layout has been loaded.
    static GameResultLayer* shared() { return shared_; }

    GameResultLayer() { shared_ = this; }
    ~GameResultLayer() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void setShow(bool show);
    /// Shows the next announcement, or enables the menu when none is left.
    void onUnlock();

private:
    static inline GameResultLayer* shared_ = nullptr;
};

}  // namespace lanehold

#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The pad that steers the hero and casts its skills.
class UIHero : public UIBase {
public:
    static UIHero* create() { return makeAutoreleased<UIHero>(); }
    /// Null until its layout has been loaded.
    static UIHero* shared() { return shared_; }

    UIHero() { shared_ = this; }
    ~UIHero() override {
        if (shared_ == this) shared_ = nullptr;
    }

    bool isLeftDown() const;
    bool isRightDown() const;
    /// Forgets that a walk button is held.
    void releaseButtons();

private:
    static inline UIHero* shared_ = nullptr;
};

}  // namespace lanehold

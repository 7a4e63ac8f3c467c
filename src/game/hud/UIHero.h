#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The pad that steers the hero and casts its skills.
class UIHero : public UIBase {
public:
    static UIHero* create() { return makeAutoreleased<UIHero>(); }
    /// Null until its layout has been loaded.
    static UIHero* shared();

    bool isLeftDown() const;
    bool isRightDown() const;
    /// Forgets that a walk button is held.
    void releaseButtons();
};

}  // namespace lanehold

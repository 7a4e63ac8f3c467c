#pragma once

#include "game/shell/UIBase.h"

namespace lanehold {

/// The tutorial's highlight: swallows every touch outside its circle.
class NewGuide : public UIBase {
public:
    static NewGuide* create() { return makeAutoreleased<NewGuide>(); }
    /// Null until its layout has been loaded.
    static NewGuide* share() { return shared_; }

    NewGuide() { shared_ = this; }
    ~NewGuide() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void setShow(bool show, Vec2 screenPoint);

private:
    static inline NewGuide* shared_ = nullptr;
};

}  // namespace lanehold

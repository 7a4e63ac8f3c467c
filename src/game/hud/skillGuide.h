#pragma once

#include <string>

#include "game/shell/UIBase.h"

namespace lanehold {

/// The tutorial's pointer at a tower icon or at the lane: swallows every touch outside its box.
class skillGuide : public UIBase {
public:
    static skillGuide* create() { return makeAutoreleased<skillGuide>(); }
    /// Null until its layout has been loaded.
    static skillGuide* share() { return shared_; }

    skillGuide() { shared_ = this; }
    ~skillGuide() override {
        if (shared_ == this) shared_ = nullptr;
    }

    void setShow(bool show, Vec2 screenPoint);
    void setIcon(const std::string& imageKey);
    /// The "yellowLight" sprite: on for a button, off for the lane.
    void setGlowVisible(bool visible);

private:
    static inline skillGuide* shared_ = nullptr;
};

}  // namespace lanehold

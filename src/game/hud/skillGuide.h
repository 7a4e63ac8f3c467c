#pragma once

#include <string>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class Sprite;

/// The tutorial's pointer at a tower icon or at the lane: swallows every touch outside its box.
class skillGuide : public UIBase, public UISoundEffect {
public:
    static skillGuide* create() { return makeAutoreleased<skillGuide>(); }
    /// Null until its layout has been loaded.
    static skillGuide* share() { return shared_; }

    skillGuide() { shared_ = this; }
    ~skillGuide() override {
        if (shared_ == this) shared_ = nullptr;
    }

    bool init() override;
    bool bindMember(const MemberBinding& member) override;

    /// `screenPoint` is the bottom-left of the box.
    void setShow(bool show, Vec2 screenPoint);
    void setIcon(const std::string& imageKey);
    /// The "yellowLight" sprite: on for a button, off for the lane.
    void setGlowVisible(bool visible);
    /// Where touches pass, in world space.
    Rect getOpening() const;

    bool onTouchBegan(const Touch& touch) override;

private:
    static inline skillGuide* shared_ = nullptr;

    Node* flameNode_ = nullptr;
    Sprite* icon_ = nullptr;
    Sprite* yellowLight_ = nullptr;
};

}  // namespace lanehold

#pragma once

#include <string_view>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class Sprite;

/// The tutorial's highlight: swallows every touch outside its circle.
class NewGuide : public UIBase, public UISoundEffect {
public:
    static NewGuide* create() { return makeAutoreleased<NewGuide>(); }
    /// Null until its layout has been loaded.
    static NewGuide* share() { return shared_; }

    NewGuide() { shared_ = this; }
    ~NewGuide() override {
        if (shared_ == this) shared_ = nullptr;
    }

    bool init() override;
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;

    void setShow(bool show, Vec2 screenPoint);
    /// The "m_pTips" sprite, which stays as the last caller left it.
    void setTipsVisible(bool visible);
    /// Where touches pass, in world space: the circle's box, whatever its scale.
    Rect getOpening() const;

    bool onTouchBegan(const Touch& touch) override;

private:
    void beginCallBack();

    static inline NewGuide* shared_ = nullptr;

    Sprite* circle_ = nullptr;
    Node* parentNode_ = nullptr;
    Sprite* target_ = nullptr;
    Sprite* tips_ = nullptr;
    Sprite* icon_ = nullptr;
};

}  // namespace lanehold

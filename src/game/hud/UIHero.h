#pragma once

#include <array>
#include <string_view>

#include "engine/base/ObjRef.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class ControlButton;

/// The pad that steers the hero and casts its skills. The hero's states read the two held flags every frame.
class UIHero : public UIBase {
public:
    static UIHero* create() { return makeAutoreleased<UIHero>(); }
    /// Null until its layout has been loaded.
    static UIHero* shared() { return shared_; }

    ~UIHero() override;
    bool init() override;

    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveControlHandler(std::string_view name) override;

    bool isLeftDown() const { return leftDown_; }
    bool isRightDown() const { return rightDown_; }
    /// Forgets that a walk button is held.
    void releaseButtons() { leftDown_ = rightDown_ = false; }

private:
    void onTouchLeft(Node* sender, ControlEvent event);
    void onTouchRight(Node* sender, ControlEvent event);
    void onTouchSkill1(Node* /*sender*/, ControlEvent event) { onTouchSkill(0, event); }
    void onTouchSkill2(Node* /*sender*/, ControlEvent event) { onTouchSkill(1, event); }
    void onTouchSkill3(Node* /*sender*/, ControlEvent event) { onTouchSkill(2, event); }
    static void onTouchSkill(int skillIndex, ControlEvent event);

    static inline UIHero* shared_ = nullptr;

    bool leftDown_ = false;
    bool rightDown_ = false;
    ObjRef<ControlButton> leftButton_;
    ObjRef<ControlButton> rightButton_;
    std::array<ObjRef<ControlButton>, 3> skillButtons_;
};

}  // namespace lanehold

#pragma once

#include <string>
#include <string_view>

#include "game/core/UISoundEffect.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class SoldierLvUpLayer;

/// Shows the condition that keeps a level locked, and offers to unlock it at once for gems. The unlock is kept by the
/// next save of the profile.
class LockPayLayer : public UIBase, public UISoundEffect {
public:
    static constexpr int kPrice = 2000;

    static LockPayLayer* create() { return makeAutoreleased<LockPayLayer>(); }

    bool init() override;
    void setLevelUpLayer(SoldierLvUpLayer* screen) { levelUp_ = screen; }
    /// The row and the tab of `UpgradeLine::at`. Both come before `setShow`.
    void setIndex(int index) { index_ = index; }
    void setType(int type) { type_ = type; }
    void setPlace(const std::string& place) { place_ = place; }
    void setShow(bool show);
    void initShow();
    /// The close button; the back key presses it too.
    void onClickX();

    bool onTouchBegan(const Touch&) override { return isVisible(); }
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;

private:
    void onClickLock();
    void refreshScreens(bool unlockedFirstLevel);

    ObjRef<BitmapLabel> tipsLabel_;
    ObjRef<BitmapLabel> targetLabel_;
    ObjRef<BitmapLabel> progressLabel_;

    SoldierLvUpLayer* levelUp_ = nullptr;
    int index_ = 0;
    int type_ = 0;
    std::string place_;
};

}  // namespace lanehold

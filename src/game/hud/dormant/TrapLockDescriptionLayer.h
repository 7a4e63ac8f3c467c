#pragma once

#include <string>
#include <string_view>

#include "engine/base/ObjRef.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class TimelineManager;

/// A popup that says what unlocks a locked trap of `TrapUpgradeConfig`. While it shows it takes every touch.
class TrapLockDescriptionLayer : public UIBase {
public:
    static TrapLockDescriptionLayer* create() { return makeAutoreleased<TrapLockDescriptionLayer>(); }

    bool init() override;
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;

    /// For a loader that reads the layout without the `UIManager`.
    void setAnimationMgr(TimelineManager* manager) { setAnimManager(manager); }

    /// Describes the condition of the trap's first build level. Without that level the description is empty; the
    /// title stays as the layout has it.
    void initShow(const std::string& trapId);
    /// Showing plays the timeline "show"; hiding plays "close", at whose end the popup hides.
    void setShow(bool show);
    void playAnim(const std::string& name) { playAnimation(name); }

    bool onTouchBegan(const Touch& touch) override;

private:
    void onClose();
    void onShowAnim();
    void onCloseAnim();

    ObjRef<BitmapLabel> unlockTitle_;
    ObjRef<BitmapLabel> unlockContent_;
};

}  // namespace lanehold

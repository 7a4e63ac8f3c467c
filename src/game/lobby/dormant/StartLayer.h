#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/ControlEvent.h"
#include "game/battle/dormant/LevelLayer.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class ControlButton;
class LevelScene;
class TimelineManager;

/// Three buttons: play, the trap upgrades and the level selection. Each hides the menu before it asks the scene for
/// what comes next. The buttons play no sound.
class StartLayer : public UIBase {
public:
    static StartLayer* create() { return makeAutoreleased<StartLayer>(); }

    bool init() override;
    /// The level layer is only kept.
    void initData(LevelLayer* levelLayer, LevelScene* scene);
    /// Showing plays "show", also over a menu already shown; hiding is at once.
    void setShow(bool show);
    void setAnimationMgr(TimelineManager* manager) { setAnimManager(manager); }
    void playAnim(const std::string& name) { playAnimation(name); }

    void onEnter() override;
    bool onTouchBegan(const Touch&) override { return isVisible(); }
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveControlHandler(std::string_view name) override;
    LayoutHandler resolveTimelineCall(std::string_view name) override;

private:
    void onPlayUp(Node* sender, ControlEvent event);
    void onUpgradeUp(Node* sender, ControlEvent event);
    void onLevelUp(Node* sender, ControlEvent event);
    void onShowAnim() {}

    /// Play, trap upgrades, level selection.
    std::array<ControlButton*, 3> buttons_{};
    LevelLayer* levelLayer_ = nullptr;
    LevelScene* scene_ = nullptr;
};

}  // namespace lanehold

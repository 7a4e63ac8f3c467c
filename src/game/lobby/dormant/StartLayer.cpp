/*
 * Turns the three menu buttons into requests to the scene. The layout binds the buttons and
 * resolves their handlers by name, and initData must supply the scene before a button is released,
 * since the handlers use scene_ unchecked. Each handler acts on one event only, UpInside.
 */
#include "game/lobby/dormant/StartLayer.h"

#include "engine/ui/ControlButton.h"
#include "game/battle/LevelScene.h"

namespace lanehold {

bool StartLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool StartLayer::bindMember(const MemberBinding& member) {
    // These are references into buttons_, in its order, so binding a member writes straight into
    // the array.
    auto& [play, upgrade, level] = buttons_;
    return member.to("playItem", play) || member.to("upgradeItem", upgrade) || member.to("levelItem", level);
}

LayoutHandler StartLayer::resolveControlHandler(std::string_view name) {
    return exactHandlers(name, {{"onPlayUp", &StartLayer::onPlayUp},
                                {"onUpgradeUp", &StartLayer::onUpgradeUp},
                                {"onLevelUp", &StartLayer::onLevelUp}});
}

LayoutHandler StartLayer::resolveTimelineCall(std::string_view name) {
    return exactHandlers(name, {{"onShowAnim", &StartLayer::onShowAnim}});
}

void StartLayer::initData(LevelLayer* levelLayer, LevelScene* scene) {
    levelLayer_ = levelLayer;
    scene_ = scene;
}

// The buttons register as they enter, after the menu.
void StartLayer::onEnter() {
    // UIBase::onEnter has to come after this loop, or the buttons would register with their former
    // priority. A button that the layout did not bind is skipped.
    for (ControlButton* button : buttons_) {
        if (button) button->setTouchPriority(kScreenTouchPriority);
    }
    UIBase::onEnter();
}

void StartLayer::setShow(bool show) {
    setVisible(show);
    if (show) playAnim("show");
}

void StartLayer::onPlayUp(Node*, ControlEvent event) {
    if (event != ControlEvent::UpInside) return;
    setShow(false);
    scene_->initGameLevel();
}

void StartLayer::onUpgradeUp(Node*, ControlEvent event) {
    if (event != ControlEvent::UpInside) return;
    setShow(false);
    scene_->setTrapUpgradeSelectLayerShow(true);
}

void StartLayer::onLevelUp(Node*, ControlEvent event) {
    if (event != ControlEvent::UpInside) return;
    setShow(false);
    scene_->setSelectLevelLayerShow(true, 1);
}

}  // namespace lanehold

/*
 * Looks up the unlock text of a trap and shows it in a popup with opening and closing timelines.
 * `initShow` fills in the text and `setShow` starts a timeline; they are separate calls, so the
 * text should be set before showing. The timelines call back by name, and the one for closing does
 * the actual hiding.
 */
#include "game/hud/dormant/TrapLockDescriptionLayer.h"

#include "engine/base/Log.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/config/TrapUpgradeConfig.h"
#include "game/config/UnlockConfig.h"
#include "game/shell/BoundNodes.h"

namespace lanehold {
namespace {

/// The text key of what unlocks the trap, or empty.
std::string conditionDescriptionKey(const std::string& trapId) {
    const ConfigManager& config = *ConfigManager::shared();
    const TrapUpgradeConfig::trapAttributeItem* trap = config.getTrapAttr(trapId);
    // `front()` on an empty list is undefined, so the list is checked first. Only the first
    // build's requirement counts, whatever later builds ask for.
    if (!trap || trap->builds.empty()) return {};
    const UnlockCondition* condition = config.getUnlockCondition(trap->builds.front().requirement);
    return condition ? condition->description : std::string();
}

}  // namespace

bool TrapLockDescriptionLayer::init() {
    if (!UIBase::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool TrapLockDescriptionLayer::bindMember(const MemberBinding& member) {
    return member.to("unlockTitle", unlockTitle_) || member.to("unlockContent", unlockContent_);
}

LayoutHandler TrapLockDescriptionLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onCloseUp", &TrapLockDescriptionLayer::onClose}});
}

LayoutHandler TrapLockDescriptionLayer::resolveTimelineCall(std::string_view name) {
    return exactHandlers(name, {{"onShowAnim", &TrapLockDescriptionLayer::onShowAnim},
                                {"onCloseAnim", &TrapLockDescriptionLayer::onCloseAnim}});
}

void TrapLockDescriptionLayer::initShow(const std::string& trapId) {
    const LevelScene* scene = LevelScene::shared();
    // Without a level scene there is nothing to translate the key, and the content is emptied so
    // that no earlier trap's text remains.
    showText(unlockContent_, scene ? scene->localString(conditionDescriptionKey(trapId)) : std::string());
}

void TrapLockDescriptionLayer::setShow(bool show) {
    // Hiding must not clear the visibility here, or the "close" timeline would run unseen;
    // `onCloseAnim` does it at the end.
    if (show) setVisible(true);
    playAnim(show ? "show" : "close");
}

bool TrapLockDescriptionLayer::onTouchBegan(const Touch& /*touch*/) {
    // The position is not looked at, so a touch beside the popup is claimed as well.
    if (!isVisible() || !isTouchEnabled()) return false;
    logLine("TrapLockDescriptionLayer::onTouchBegan");
    return true;
}

void TrapLockDescriptionLayer::onClose() {
    logLine("TrapLockDescriptionLayer::onClose");
    // The close button hides the popup at once, without playing "close".
    setVisible(false);
}

void TrapLockDescriptionLayer::onShowAnim() {
    logLine("TrapLockDescriptionLayer::onShowAnim");
}

void TrapLockDescriptionLayer::onCloseAnim() {
    logLine("TrapLockDescriptionLayer::onCloseAnim");
    setVisible(false);
}

}  // namespace lanehold

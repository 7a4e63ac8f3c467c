/*
 * Runs the popup that announces an unlocked attribute or item. initShow() fills it and remembers
 * which of the two it is, then setShow(true) reveals it with the matching timeline. The OK button
 * only starts the closing timeline; onClose(), bound as a timeline call, hides the popup and
 * informs the result layer.
 */
#include "game/profile/UnlockLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/core/ResourceManager.h"
#include "game/results/GameResultLayer.h"

namespace lanehold {
namespace {

// Does not own the layer; null while none exists.
UnlockLayer* instance = nullptr;

}  // namespace

UnlockLayer* UnlockLayer::shared() {
    return instance;
}

UnlockLayer::UnlockLayer() {
    instance = this;
    setTouchEnabled(true);
    setVisible(false);
}

UnlockLayer::~UnlockLayer() {
    // A newer layer may have taken the place already, and the old one must not clear it.
    if (instance == this) instance = nullptr;
}

bool UnlockLayer::bindMember(const MemberBinding& member) {
    return member.to("attUpNode", attUpNode_) || member.to("itemUpNode", itemUpNode_) ||
           member.to("itemIcon", itemIcon_) || member.to("contentLabel", contentLabel_) ||
           member.to("titleLabel", titleLabel_);
}

LayoutHandler UnlockLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onOk", &UnlockLayer::onOk}});
}

LayoutHandler UnlockLayer::resolveTimelineCall(std::string_view name) {
    return exactHandlers(name, {{"onClose", &UnlockLayer::onClose}});
}

void UnlockLayer::initShow(const std::string& title, const std::string& content, bool isAttribute,
                           const std::string& iconPath) {
    isAttribute_ = isAttribute;
    // Members that the layout did not bind end the call here, but isAttribute_ is already set for
    // setShow().
    if (!softAssert(attUpNode_ && itemUpNode_ && itemIcon_ && contentLabel_ && titleLabel_,
                    "the unlock popup lacks a member"))
        return;
    titleLabel_->setString(title);
    contentLabel_->setString(content);
    attUpNode_->setVisible(isAttribute);
    itemUpNode_->setVisible(!isAttribute);
    if (!isAttribute) ResourceManager::shared()->updateSpriteTextureByImagePath(itemIcon_, iconPath);
}

void UnlockLayer::setShow(bool show) {
    // The popup stays visible while it closes; onClose() hides it.
    if (!show) return playClosing("close");
    setVisible(true);
    playAppearing(isAttribute_ ? "attriShow" : "ItemShow");
}

void UnlockLayer::onOk() {
    logLine("UnlockLayer::onOK");
    playUISoundEffect("onOk");
    setShow(false);
}

void UnlockLayer::onClose() {
    logLine("UnlockLayer::onClose");
    // Hidden before the result layer is told, so that a popup shown again from onUnlock() would
    // stay visible.
    setVisible(false);
    if (GameResultLayer* result = GameResultLayer::shared()) result->onUnlock();
}

}  // namespace lanehold

/*
 * Puts a pointer at a screen point and swallows touches around it while it is visible. The flame
 * node ties the two together: `setShow` moves it, and `getOpening` works out the gap for touches
 * from the same node, so the gap follows the picture.
 */
#include "game/hud/skillGuide.h"

#include "engine/scene/Sprite.h"
#include "game/core/ResourceManager.h"

namespace lanehold {
namespace {

constexpr Rect kOpening{0, 0, 100, 100};

}  // namespace

bool skillGuide::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool skillGuide::bindMember(const MemberBinding& member) {
    return member.to("m_pflameNode", flameNode_) || member.to("m_pIcon", icon_) ||
           member.to("yellowLight", yellowLight_);
}

void skillGuide::setShow(bool show, Vec2 screenPoint) {
    setVisible(show);
    if (!show) return;
    playAnimation("loop");
    if (flameNode_) flameNode_->setPosition(flameNode_->getParent()->convertToNodeSpace(screenPoint));
}

void skillGuide::setIcon(const std::string& imageKey) {
    ResourceManager::shared()->updateSpriteTextureByImagePath(icon_, imageKey);
}

void skillGuide::setGlowVisible(bool visible) {
    if (yellowLight_) yellowLight_->setVisible(visible);
}

Rect skillGuide::getOpening() const {
    // The node's scale counts too: at 1.5 the opening is 150 by 150 in world space.
    return flameNode_ ? flameNode_->nodeToWorld().apply(kOpening) : Rect{};
}

bool skillGuide::onTouchBegan(const Touch& touch) {
    return isVisible() && !getOpening().contains(touch.getLocation());
}

}  // namespace lanehold

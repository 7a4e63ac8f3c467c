/*
 * Places the tutorial highlight at a screen point and claims the touches that fall outside its
 * opening, so that only those inside go on to what lies beneath.
 */
#include "game/hud/NewGuide.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace lanehold {

bool NewGuide::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool NewGuide::bindMember(const MemberBinding& member) {
    return member.to("m_pCircle", circle_) || member.to("m_pParentNode", parentNode_) ||
           member.to("m_pTarget", target_) || member.to("m_pTips", tips_) || member.to("m_pIcon", icon_);
}

LayoutHandler NewGuide::resolveTimelineCall(std::string_view name) {
    return exactHandlers(name, {{"beginCallBack", &NewGuide::beginCallBack}});
}

void NewGuide::setShow(bool show, Vec2 screenPoint) {
    if (parentNode_) parentNode_->setPosition(convertToNodeSpace(screenPoint));
    setVisible(show);
}

void NewGuide::setTipsVisible(bool visible) {
    if (tips_) tips_->setVisible(visible);
}

Rect NewGuide::getOpening() const {
    // Until both nodes are bound, the layer's own bounding box serves as the opening.
    if (!parentNode_ || !circle_) return boundingBox();
    return parentNode_->nodeToWorld().apply(Rect::around(circle_->getPosition(), circle_->getContentSize()));
}

bool NewGuide::onTouchBegan(const Touch& touch) {
    // True claims the touch, hence the negation: a touch inside the opening is declined, and so is
    // any touch while the guide is hidden.
    return isVisible() && !getOpening().contains(touch.getLocation());
}

void NewGuide::beginCallBack() {
    if (icon_) icon_->setScale(winSize().width / kLayoutSize.width);
}

}  // namespace lanehold

#include "game/hud/HurtNumNode.h"

#include "engine/action/Actions.h"
#include "engine/ui/BitmapLabel.h"

namespace lanehold {
namespace {

constexpr float kStageTime = 0.6f;
constexpr float kStartScale = 0.1f;
constexpr Vec2 kGrowingRise{75.1f, 130};
constexpr Vec2 kFadingRise{28.87f, 50};
/// The number's own size within the node that grows and drifts. In a big fight dozens are in the air at once, so each
/// must leave the units under it in sight; its dark rim keeps it apart from the ones it crosses.
constexpr float kLabelScale = 0.6f;

}  // namespace

bool HurtNumNode::init() {
    // The node's own opacity is how strongly a crowd lets the number show; the label's is its fade.
    setCascade(true);
    label_ = BitmapLabel::create("0123456789", "fonts/floatNum.fnt");
    if (!label_) return true;
    label_->setScale(kLabelScale);
    addChild(label_);
    return true;
}

void HurtNumNode::setLabelString(const std::string& text, Color3 color) {
    if (!label_) return;
    label_->setColor(color);
    label_->setString(text);
}

void HurtNumNode::runShowAction(bool driftRight) {
    driftRight_ = driftRight;
    showActionS2();
}

void HurtNumNode::showActionS2() {
    setScale(kStartScale);
    Action* popUp = act::spawn({act::moveBy(kStageTime, drifted(kGrowingRise)), act::scaleTo(kStageTime, 1)});
    runAction(act::sequence({popUp, act::call([this] { showActionS3(); })}));
}

void HurtNumNode::showActionS3() {
    if (label_) runAction(act::moveBy(kStageTime, drifted(kFadingRise)));
    labelFadeOut();
}

void HurtNumNode::labelFadeOut() {
    if (!label_) return hurtNumStop();
    label_->runAction(act::sequence({act::fadeOut(kStageTime), act::call([this] { hurtNumStop(); })}));
}

void HurtNumNode::showActionStop(Node* sender) {
    if (sender == this) labelFadeOut();
}

Vec2 HurtNumNode::drifted(Vec2 rise) const {
    return {driftRight_ ? rise.x : -rise.x, rise.y};
}

}  // namespace lanehold

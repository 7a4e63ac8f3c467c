#include "game/combat/DropOutGoods.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

constexpr int kIconZOrder = 1;
constexpr int kIconTag = 1;
constexpr float kSpinTime = 4;
constexpr float kBounceHeight = 20;

constexpr float kRiseTime = 1.8f;
constexpr float kRiseHeight = 100;
constexpr float kRestTime = 1;
constexpr float kBlinkTime = 0.5f;
constexpr float kFadeTime = 1.5f;
/// From fully shown to hidden, or back.
constexpr float kHalfBlink = 0.125f;
/// A person taps about once a second, where the drop was when they saw it.
constexpr float kLateTapSeconds = 1;

std::uint8_t toOpacity(float share) {
    return static_cast<std::uint8_t>(share * kOpaque);
}

}  // namespace

void DropOutGoods::setIcon(Sprite* icon) {
    icon_ = icon;
    addChild(icon, kIconZOrder, kIconTag);
    setContentSize(icon->getContentSize());
}

void DropOutGoods::setIconOpacity(std::uint8_t opacity) {
    if (icon_) icon_->setOpacity(opacity);
}

// The icon with as much again to either side and below it, and further down along the way it rose in the last second,
// so that a finger aimed at it where it was a moment ago still takes it. Nothing above it: it never sank.
Rect DropOutGoods::getTouchBox() const {
    if (!icon_) return boundingBox();
    const Rect icon = icon_->boundingBox();
    const Rect around{icon.x - icon.width, icon.y - icon.height, 3 * icon.width, 2 * icon.height};
    const Rect trail = around.movedBy({0, -(risenBy(elapsed_) - risenBy(elapsed_ - kLateTapSeconds)) / getScaleY()});
    return nodeToParent().apply(around.united(trail));
}

float DropOutGoods::risenBy(float seconds) const {
    return moving_ ? upSpeed_ * std::clamp(seconds, 0.0f, upTime_) : 0;
}

void DropOutGoods::pop(float sideways) {
    runAction(act::sequence({
        act::scaleTo(0, 0.5f),
        act::moveBy(0.25f, {sideways, kBounceHeight}),
        act::scaleTo(0.06f, 1.5f),
        act::scaleTo(0.08f, 0.5f),
        act::moveBy(0.1f, {0, -kBounceHeight}),
        act::scaleTo(0.08f, 1.5f),
        act::scaleTo(0.08f, 1),
        act::call([this] { moving_ = true; }),
    }));
    upTime_ = kRiseTime;
    upSpeed_ = kRiseHeight / kRiseTime;
    if (icon_) icon_->runAction(act::repeatForever(act::rotateBy(kSpinTime, kFullTurn)));
}

void DropOutGoods::tick(float dt) {
    if (!moving_) return;
    elapsed_ += dt;
    const float blinking = elapsed_ - upTime_ - kRestTime;
    const float fading = blinking - kBlinkTime;

    if (elapsed_ <= upTime_) {
        setPositionY(getPositionY() + upSpeed_ * dt);
    } else if (blinking < 0) {
        return;
    } else if (fading < 0 && PlayerInfo::shared()->isAutoCollect()) {
        canTouch_ = false;
    } else if (fading < 0) {
        setIconOpacity(calOpacity(blinking));
    } else if (fading < kFadeTime) {
        setIconOpacity(toOpacity(1 - fading / kFadeTime));
    } else {
        logLine("DropOutGoods::callbackRemove");
        signToDel_ = true;
    }
}

std::uint8_t DropOutGoods::calOpacity(float t) {
    if (t >= kBlinkTime) return kOpaque;
    return toOpacity(std::abs(1 - std::fmod(t, 2 * kHalfBlink) / kHalfBlink));
}

}  // namespace lanehold

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "game/battle/LevelScene.h"
#include "game/hud/NewGuide.h"
#include "game/lobby/BigMapBar.h"
#include "game/lobby/FlagShow.h"
#include "game/lobby/LobbyLayer.h"

namespace lanehold {
namespace {

constexpr float kShortestMoveSeconds = 0.001f;
constexpr float kCoastSeconds = 1.0f;
/// Points per second.
constexpr float kSlowestSpeed = 1.0f;

}  // namespace

bool LobbyLayer::onTouchBegan(const Touch& touch) {
    // The tutorial's pointer stays where it was put, so the map must too: a flag dragged away from it could never be
    // tapped again.
    const NewGuide* pointer = NewGuide::share();
    if (!isVisible() || isTouching_ || (pointer && pointer->isVisible())) return false;
    isTouching_ = true;
    touchClock_ = lastMoveTime_ = releaseTime_ = 0;
    lastTouchPos_ = touch.getLocation();
    return true;
}

void LobbyLayer::onTouchMoved(const Touch& touch) {
    if (!isTouching_) return;
    const float seconds = touchClock_ - lastMoveTime_;
    if (seconds > kShortestMoveSeconds) scrollVelocity_ = (touch.getLocation() - lastTouchPos_) / seconds;
    lastTouchPos_ = touch.getLocation();
    lastMoveTime_ = touchClock_;
}

void LobbyLayer::onTouchEnded(const Touch& /*touch*/) {
    isTouching_ = false;
    releaseTime_ = 0;
}

void LobbyLayer::update(float dt) {
    coastMap(dt);
    // The names follow the map only while someone can see them; showing the lobby lays them out at once.
    if (backMap_ && isVisible()) backMap_->keepRegionNamesInView();
    // A window over the lobby leaves the map in view around it, dimmed; the controls, which it would cut, step aside.
    const bool windowOpen = LevelScene::shared() && LevelScene::shared()->isLobbyWindowShown();
    for (Node* controls : controls_) {
        if (controls) controls->setVisible(!windowOpen);
    }
}

void LobbyLayer::coastMap(float dt) {
    touchClock_ += dt;
    if (!isTouching_) {
        releaseTime_ += dt;
        if (releaseTime_ > kCoastSeconds) return;
        scrollVelocity_ *= 1 - releaseTime_ / kCoastSeconds;
    }
    if (!backMap_ || std::max(std::abs(scrollVelocity_.x), std::abs(scrollVelocity_.y)) < kSlowestSpeed) return;

    // An axis that would leave its range stays put, while the other moves on.
    const Rect range = scrollRange();
    Vec2 step = scrollVelocity_ * dt;
    const Vec2 next = scrollOffset_ + step;
    if (next.x < range.minX() || next.x > range.maxX()) step.x = 0;
    if (next.y < range.minY() || next.y > range.maxY()) step.y = 0;
    scrollOffset_ += step;
    backMap_->setPosition(backMap_->getPosition() + step);
}

Rect LobbyLayer::scrollRange() const {
    const Size window = winSize();
    const float across = std::max(0.0f, backMap_->getScrollWidth() - window.width);
    return {-across, 0, across, backMap_->getContentSize().height - window.height};
}

void LobbyLayer::scrollToFlag(const FlagShow& flag) {
    constexpr float kRestX = kDesignWidth / 2;
    const float flagX = flag.getParent()->getPositionX() + flag.getPositionX();
    const Rect range = scrollRange();

    if (flagX < kRestX) {
        scrollOffset_.x = range.maxX();
    } else if (kRestX - flagX < range.minX()) {
        scrollOffset_.x = range.minX();
    } else {
        scrollOffset_.x = std::clamp(std::trunc(winSize().width / 2) - flagX, range.minX(), range.maxX());
    }
    backMap_->setPositionX(kRestX + scrollOffset_.x);
}

void LobbyLayer::stopMapAt(const FlagShow& flag) {
    isTouching_ = false;
    scrollVelocity_ = {};
    backMap_->setPositionY(backMap_->getPositionY() - scrollOffset_.y);
    scrollOffset_.y = 0;
    scrollToFlag(flag);
}

}  // namespace lanehold

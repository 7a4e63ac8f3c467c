/*
 * Moves a container behind a clipping window by finger, by a timed move or by its own momentum.
 * While a touch is held, a scheduled step measures its velocity; letting go replaces that step
 * with glide, which runs until the view rests. These steps and the timed move share the key
 * kMotion, so stopScrolling ends whichever is active. All of them move the container through
 * setContentOffset, so onScrolled follows each step.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/action/Actions.h"

namespace lanehold {
namespace {

/// How much of a drag the container follows beyond its ends.
constexpr float kOverscrollGive = 0.5f;

// Rates per second at which a difference dies away.
constexpr float kVelocitySmoothing = 30;
constexpr float kFriction = 4;
constexpr float kOverscrollFriction = 40;
constexpr float kSpring = 16;

// Closer and slower than this, a glide is over.
constexpr float kRestDistance = 0.5f;
constexpr float kRestSpeed = 20;

/// The key of whatever moves the view by itself.
constexpr std::string_view kMotion = "scroll motion";

// Exponential decay gives the same result however the time is divided into frames: at a rate of 4,
// a quarter of a second leaves about 37 %, in one step or in ten.
float remainingAfter(float seconds, float rate) {
    return std::exp(-rate * seconds);
}

}  // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction) : container_(Node::create()), direction_(direction) {
    Layer::setContentSize(viewSize);
    setClipsChildren(true);
    setTouchEnabled(true);
    container_->setContentSize(viewSize);
    addChild(container_);
}

void ScrollView::setContentOffset(Vec2 offset) {
    container_->setPosition(offset);
    onScrolled();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopScrolling();
    if (seconds <= 0) return setContentOffset(offset);
    const auto move = [this, from = getContentOffset(), offset](Node&, float share) {
        // The last step takes the target itself, so rounding cannot leave the view slightly beyond
        // an end.
        setContentOffset(share < 1 ? lerp(from, offset, share) : offset);
    };
    runAction(act::tween(seconds, move), kMotion);
}

void ScrollView::stopScrolling() {
    stopAction(kMotion);
    unschedule(kMotion);
    velocity_ = {};
}

Vec2 ScrollView::startOffset() const {
    return alongAxis({0, getViewSize().height - getScrolledSize().height});
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const float rightEnd = std::min(getViewSize().width - getScrolledSize().width, 0.0f);
    const float top = startOffset().y;
    // A view 300 high over 1000 of content lets y run from -700 to 0. With only 200 of content,
    // both limits become 100, which pins it to the top.
    return alongAxis({std::clamp(offset.x, rightEnd, 0.0f), std::clamp(offset.y, top, std::max(top, 0.0f))});
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    const bool heldByAnother = touchId_ && touchId_ != touch.getId();
    if (heldByAnother || !isShown() || !containsWorldPoint(touch.getLocation())) return false;
    stopScrolling();
    touchId_ = touch.getId();
    dragging_ = false;
    draggedThisFrame_ = {};
    schedule(kMotion, 0, [this](float dt) { measureVelocity(dt); });
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // The first step of a drag counts from where the touch began, so the content catches up with
    // the movement held back by the tap slop.
    const Vec2 from = dragging_ ? touch.getPreviousLocation() : touch.getStartLocation();
    dragging_ = dragging_ || from.distanceTo(touch.getLocation()) > kTapSlop;
    if (!dragging_) return;

    const Vec2 drag = alongAxis(convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(from));
    const Vec2 offset = getContentOffset();
    draggedThisFrame_ += drag;
    // Beyond an end the container follows at half rate, while draggedThisFrame_ above keeps the
    // full drag for the velocity.
    setContentOffset(offset + (clampOffset(offset) == offset ? drag : drag * kOverscrollGive));
}

void ScrollView::onTouchEnded(const Touch& /*touch*/) {
    letGo();
}

void ScrollView::onTouchCancelled(const Touch& /*touch*/) {
    // Without velocity there is no glide, but letGo still springs back a view that is beyond an
    // end.
    velocity_ = {};
    letGo();
}

void ScrollView::onExit() {
    if (touchId_) stopScrolling();
    touchId_.reset();
    Layer::onExit();
}

Vec2 ScrollView::alongAxis(Vec2 vector) const {
    return direction_ == ScrollDirection::Horizontal ? Vec2{vector.x, 0} : Vec2{0, vector.y};
}

void ScrollView::measureVelocity(float dt) {
    if (dt <= 0) return;
    // Blends the new speed into the old: at 60 frames a second about 61 % of the old value stays.
    // A finger that pauses before lifting therefore loses its momentum. The division is why a dt
    // of 0 is turned away above.
    velocity_ = lerp(draggedThisFrame_ / dt, velocity_, remainingAfter(dt, kVelocitySmoothing));
    draggedThisFrame_ = {};
}

void ScrollView::letGo() {
    touchId_.reset();
    unschedule(kMotion);
    const bool atRest = velocity_ == Vec2{} && clampOffset(getContentOffset()) == getContentOffset();
    if (!atRest) schedule(kMotion, 0, [this](float dt) { glide(dt); });
}

void ScrollView::glide(float dt) {
    const Vec2 offset = getContentOffset() + velocity_ * dt;
    const Vec2 rest = clampOffset(offset);
    // The spring shrinks the distance beyond the end: at 60 frames a second, 10 becomes about 7.7
    // in one step.
    const Vec2 overscroll = (offset - rest) * remainingAfter(dt, kSpring);
    velocity_ *= remainingAfter(dt, offset == rest ? kFriction : kOverscrollFriction);

    // Both tests are needed: a fast glide between the ends has no overscroll, and a slow one may
    // still be far beyond an end.
    const bool over = overscroll.length() < kRestDistance && velocity_.length() < kRestSpeed;
    if (over) stopScrolling();
    // Comes after stopScrolling, so that a motion started from onScrolled is not cancelled here.
    setContentOffset(over ? rest : rest + overscroll);
}

}  // namespace lanehold

/*
 * Draws a share of a picture, either as a cropped rectangle or as a triangle fan around a centre.
 * The percentage is only stored when set; draw turns it into a share of 0 to 1 and works out the
 * shape anew each time. Both shapes are laid out in the untrimmed picture and find their texture
 * coordinates through the frame part functions.
 */
#include "engine/ui/ProgressTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "engine/scene/Sprite.h"
#include "engine/ui/FrameParts.h"

namespace lanehold {
namespace {

constexpr float kFull = 100;
constexpr float kFullTurnInRadians = toRadians(kFullTurn);

/// Where a ray from `start`, which lies inside `bounds`, leaves them.
Vec2 exitPoint(const Rect& bounds, Vec2 start, Vec2 direction) {
    const auto reach = [](float from, float heading, float low, float high) {
        constexpr float kParallel = 1e-6f;
        // A ray that runs along an axis does not reach the other axis's sides, so its reach there
        // is made huge and loses the comparison below. This also avoids dividing by almost
        // nothing.
        if (std::abs(heading) < kParallel) return std::numeric_limits<float>::max();
        return ((heading > 0 ? high : low) - from) / heading;
    };
    // The nearer crossing is the exit. From (50, 50) in a 100 by 100 box, the direction (0.6, 0.8)
    // reaches a side after 83.3 and the top after 62.5, so it leaves at (87.5, 100).
    return start + direction * std::min(reach(start.x, direction.x, bounds.minX(), bounds.maxX()),
                                        reach(start.y, direction.y, bounds.minY(), bounds.maxY()));
}

}  // namespace

ProgressTimer* ProgressTimer::createBar(const Sprite* sprite) {
    ProgressTimer* bar = create(sprite);
    bar->setType(Type::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    return bar;
}

ProgressTimer::ProgressTimer(const Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
}

void ProgressTimer::setSprite(const Sprite* sprite) {
    frame_ = sprite && sprite->getTexture() ? SpriteFrame::create(sprite->getTexture(), sprite->getShape()) : nullptr;
    // Null clears the picture but leaves size, colour and opacity as they were.
    if (!sprite) return;
    setContentSize(sprite->getContentSize());
    setColor(sprite->getColor());
    setOpacity(sprite->getOpacity());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that the NaN of 0 / 0 becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_) return;
    if (type_ == Type::Bar) return drawBar(renderer, state, percentage_ / kFull);
    // A bar is drawn even at 0 %, because a change rate below 1 keeps part of it.
    if (percentage_ > 0) drawSector(renderer, state, percentage_ / kFull);
}

void ProgressTimer::drawBar(Renderer& renderer, const DrawState& state, float share) const {
    const Size whole = frame_->shape().originalSize;
    const Vec2 stays = reversed_ ? Vec2{1, 1} - midpoint_ : midpoint_;
    // At a share of 0.25, a picture 200 wide with a rate of (1, 0) loses 150. With the midpoint at
    // (0, 0) the part starts at x = 0 and is 50 wide; reversed, it starts at x = 150.
    const Vec2 lost = Vec2{whole.width * barChangeRate_.x, whole.height * barChangeRate_.y} * (1 - share);
    const Rect part{lost.x * stays.x, lost.y * stays.y, whole.width - lost.x, whole.height - lost.y};
    drawFramePart(renderer, state, *frame_, part, part);
}

void ProgressTimer::drawSector(Renderer& renderer, const DrawState& state, float share) const {
    const Rect bounds = frame_->shape().drawnRect();
    if (bounds.width <= 0 || bounds.height <= 0) return;
    const Size whole = frame_->shape().originalSize;
    // Clamped because exitPoint needs a start inside the bounds, and trimming may have cut the
    // midpoint off.
    const Vec2 center{std::clamp(whole.width * midpoint_.x, bounds.minX(), bounds.maxX()),
                      std::clamp(whole.height * midpoint_.y, bounds.minY(), bounds.maxY())};
    const float sweep = share * kFullTurnInRadians;
    const float clockwise = reversed_ ? -1 : 1;
    const auto [bottomLeft, bottomRight, topRight, topLeft] = cornersOf(bounds);

    // The centre, twelve o'clock, each corner that the hand has passed, and the tip of the hand.
    constexpr std::size_t kMostPoints = 7;
    std::array<Vec2, kMostPoints> points{center, Vec2{center.x, bounds.maxY()}};
    std::size_t count = 2;
    for (const Vec2 corner : reversed_ ? Corners{topLeft, bottomLeft, bottomRight, topRight}
                                       : Corners{topRight, bottomRight, bottomLeft, topLeft}) {
        // With x passed before y, the angle is 0 at twelve o'clock and grows clockwise; the sign
        // mirrors it for a reversed sector. In a square with a central midpoint the corners lie at
        // 45, 135, 225 and 315 degrees, so 40 %, a sweep of 144, takes in two of them.
        const float angle = std::atan2((corner.x - center.x) * clockwise, corner.y - center.y);
        // The corners are listed in the order the hand meets them, so the first one beyond the
        // sweep ends the search.
        if ((angle < 0 ? angle + kFullTurnInRadians : angle) > sweep) break;
        points[count++] = corner;
    }
    points[count++] = exitPoint(bounds, center, {std::sin(sweep) * clockwise, std::cos(sweep)});

    std::array<Vec2, kMostPoints> coordinates;
    for (std::size_t index = 0; index < count; ++index) {
        // Must come before the next line, which overwrites the point with its transformed place.
        coordinates[index] = textureCoordinateAt(*frame_, points[index]);
        points[index] = state.transform.apply(points[index]);
    }
    renderer.drawFan(frame_->texture(), BlendMode::Normal, std::span(points).first(count),
                     std::span(coordinates).first(count), state.color);
}

}  // namespace lanehold

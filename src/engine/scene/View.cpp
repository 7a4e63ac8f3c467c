/*
 * Maps window pixels to design points and turns pointer input into touches. Pointer positions go
 * through toViewPoint, which relies on viewport. Moves only update a pointer's latest position
 * until deliverMoves or pointerUp reports them to the receiver.
 */
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/input/TouchDispatcher.h"

namespace lanehold {

bool View::openWebPage(const std::string& address) {
    return (address.starts_with("http://") || address.starts_with("https://")) && launchBrowser(address);
}

void View::fitDesignToHeight(Size design) {
    const Size pixels = pixelSize();
    // For a design height of 640 in a 1920 by 1080 window, the width is 1137.8, rounded to 1138. A
    // window without height keeps the design's own width.
    const float width = pixels.height > 0 ? std::round(design.height * pixels.width / pixels.height) : design.width;
    designSize_ = {std::clamp(width, kMinDesignWidth, kMaxDesignWidth), design.height};
}

Rect View::viewport() const {
    const Size pixels = pixelSize();
    const float scale = std::min(pixels.width / designSize_.width, pixels.height / designSize_.height);
    // The design width is rounded, and a bar as thin as that error would only look like a flaw.
    const auto side = [scale](float points, float room) {
        // With that 1138 by 640 design in 1920 by 1080 pixels, the scaled height is about 1079.8.
        // The gap of 0.2 is below the scale of 1.69, so the full 1080 is used and no bar appears.
        return room - points * scale <= std::max(scale, 1.0f) ? room : std::round(points * scale);
    };
    const Size shown{side(designSize_.width, pixels.width), side(designSize_.height, pixels.height)};
    return Rect::at({std::floor((pixels.width - shown.width) / 2), std::floor((pixels.height - shown.height) / 2)},
                    shown);
}

void View::setTouchReceiver(TouchDispatcher* receiver) {
    receiver_ = receiver;
    // Dropping the pointers spares the new receiver moves and ends of touches it never saw begin.
    pointers_.clear();
}

void View::pointerDown(int id, Vec2 pixel) {
    if (!receiver_ || pointers_.contains(id)) return;
    const Touch touch(id, toViewPoint(pixel));
    pointers_[id] = {touch, touch.getLocationInView()};
    receiver_->touchesBegan({&touch, 1});
}

void View::pointerMove(int id, Vec2 pixel) {
    if (const auto pointer = pointers_.find(id); pointer != pointers_.end())
        pointer->second.latest = toViewPoint(pixel);
}

void View::pointerUp(int id, Vec2 pixel) {
    // The entry leaves the map before the receiver is called, while the extracted handle keeps the
    // pointer alive. An id that is not down gives an empty handle.
    auto entry = pointers_.extract(id);
    if (!entry) return;
    Pointer& pointer = entry.mapped();
    // A pending move is reported first, so the receiver gets it before the end.
    deliverMove(pointer);
    pointer.touch.moveTo(toViewPoint(pixel));
    receiver_->touchesEnded({&pointer.touch, 1});
}

void View::cancelTouches() {
    std::vector<Touch> touches;
    // The map is emptied before the receiver hears of it. Touches are cancelled where they were
    // last reported, and gathered moves are dropped.
    for (const auto& [id, pointer] : std::exchange(pointers_, {})) touches.push_back(pointer.touch);
    if (!touches.empty()) receiver_->touchesCancelled(touches);
}

void View::deliverMoves() {
    for (auto& [id, pointer] : pointers_) deliverMove(pointer);
}

void View::deliverMove(Pointer& pointer) {
    if (pointer.latest == pointer.touch.getLocationInView()) return;
    pointer.touch.moveTo(pointer.latest);
    receiver_->touchesMoved({&pointer.touch, 1});
}

Vec2 View::toViewPoint(Vec2 pixel) const {
    const Rect shown = viewport();
    // A viewport without area, as in a window of zero size, would cause a division by zero below.
    if (shown.width <= 0 || shown.height <= 0) return {};
    return {(pixel.x - shown.x) * (designSize_.width / shown.width),
            (pixel.y - shown.y) * (designSize_.height / shown.height)};
}

}  // namespace lanehold

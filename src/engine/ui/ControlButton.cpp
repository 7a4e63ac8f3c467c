/*
 * Follows one finger from press to release, holding its id in pressingTouch_ in between, and tells
 * the callback what became of it. Each event goes through report, which updates the id and the
 * pressed look before it calls back, so the callback already sees the new state.
 */
#include "engine/ui/ControlButton.h"

namespace lanehold {

ControlButton::ControlButton() {
    setTouchEnabled(true);
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    const bool heldByAnother = pressingTouch_ && pressingTouch_ != touch.getId();
    if (heldByAnother || !isPressableAt(touch.getLocation())) return false;
    report(ControlEvent::Down, touch.getId());
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    // Only the look follows the finger here; leaving the button reports nothing until the touch
    // ends.
    setSelected(!touch.isDrag() && containsWorldPoint(touch.getLocation()));
}

// A drag that ends on the button did not press it.
void ControlButton::onTouchEnded(const Touch& touch) {
    // A button that was disabled while held closes its press with Cancel, wherever the finger is
    // lifted.
    if (!isEnabled()) return onTouchCancelled(touch);
    const bool tapped = !touch.isDrag() && containsWorldPoint(touch.getLocation());
    report(tapped ? ControlEvent::UpInside : ControlEvent::UpOutside, std::nullopt);
}

void ControlButton::onTouchCancelled(const Touch& /*touch*/) {
    report(ControlEvent::Cancel, std::nullopt);
}

void ControlButton::onExit() {
    pressingTouch_.reset();
    setSelected(false);
    Button::onExit();
}

void ControlButton::report(ControlEvent event, std::optional<int> pressingTouch) {
    pressingTouch_ = pressingTouch;
    setSelected(pressingTouch.has_value());
    // The callback may replace itself or remove the button.
    const ObjRef<ControlButton> keepAlive = this;
    if (const Callback callback = callback_) callback(this, event);
}

}  // namespace lanehold

/*
 * Keeps a button's picture in step with its state. The setters change a flag, a look or the size
 * and then call `arrangeLooks`, which centres the looks and shows one of them.
 */
#include "engine/ui/Button.h"

namespace lanehold {
namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr int kLookZOrder = -1;

}  // namespace

Button::Button() {
    Layer::setContentSize({});
    setAnchorPoint(kCenter);
    setCascade(true);
}

void Button::setNormalImage(Node* look) {
    replaceLook(normalLook_, look);
    // A null look leaves the size as it was.
    if (look) setContentSize(look->boundingBox().size());
}

void Button::setContentSize(Size size) {
    Layer::setContentSize(size);
    arrangeLooks();
}

void Button::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    arrangeLooks();
}

void Button::setSelected(bool selected) {
    // A repeated call must stop here, or the children would be shifted twice and not return to
    // their places on release.
    if (selected == selected_) return;
    selected_ = selected;
    for (Node* child : getChildren()) {
        // Looks are left out because `arrangeLooks` sets their position outright.
        if (!isLook(child)) child->setPosition(child->getPosition() + (selected ? pressShift_ : -pressShift_));
    }
    arrangeLooks();
}

void Button::replaceLook(ObjRef<Node>& slot, Node* look) {
    if (look == slot) return;
    removeChild(slot);
    slot = look;
    if (look) {
        look->setAnchorPoint(kCenter);
        look->setCascade(true);
        addChild(look, kLookZOrder);
    }
    arrangeLooks();
}

bool Button::isLook(const Node* node) const {
    return node == normalLook_ || node == selectedLook_ || node == disabledLook_;
}

void Button::arrangeLooks() {
    // The normal look stands in for a missing one. Disabled outranks selected: a pressed button
    // that is disabled shows its disabled look, or else the normal one.
    Node* shown = normalLook_;
    if (enabled_ && selected_ && selectedLook_) shown = selectedLook_;
    if (!enabled_ && disabledLook_) shown = disabledLook_;
    for (Node* look : {normalLook_.get(), selectedLook_.get(), disabledLook_.get()}) {
        if (!look) continue;
        look->setVisible(look == shown);
        look->setPosition(Rect::at({}, getContentSize()).center());
    }
}

}  // namespace lanehold

#include "engine/ui/Menu.h"

namespace lanehold {

MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = makeAutoreleased<MenuItem>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::activate() {
    // The callback may replace itself or remove the item.
    const ObjRef<MenuItem> keepAlive = this;
    if (const Callback callback = callback_; callback && isEnabled()) callback(this);
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    auto* menu = makeAutoreleased<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setTouchEnabled(true);
}

void Menu::setEnabled(bool enabled) {
    if (!enabled) letGo();
    enabled_ = enabled;
}

bool Menu::onTouchBegan(const Touch& touch) {
    // The same finger down again means that its end never reached the menu.
    if (touch.getId() == pressingTouch_) letGo();
    if (pressed_ || !enabled_) return false;

    pressed_ = itemAt(touch.getLocation());
    if (!pressed_) return false;
    pressingTouch_ = touch.getId();
    hidingsAtPress_ = pressed_->countHidings();
    pressed_->setSelected(true);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (pressed_) pressed_->setSelected(!touch.isDrag() && pressed_->containsWorldPoint(touch.getLocation()));
}

void Menu::onTouchEnded(const Touch& touch) {
    const ObjRef<MenuItem> item = letGo();
    // An item that went out of sight under the finger, even if it is back, was not pressed on purpose.
    const bool stayedInSight = item && item->countHidings() == hidingsAtPress_;
    if (stayedInSight && !touch.isDrag() && item->getParent() == this && item->containsWorldPoint(touch.getLocation()))
        item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    letGo();
}

void Menu::onExit() {
    letGo();
    Layer::onExit();
}

MenuItem* Menu::itemAt(Vec2 point) const {
    MenuItem* front = nullptr;
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isPressableAt(point) && (!front || item->getZOrder() >= front->getZOrder())) front = item;
    }
    return front;
}

ObjRef<MenuItem> Menu::letGo() {
    if (pressed_) pressed_->setSelected(false);
    return std::exchange(pressed_, nullptr);
}

}  // namespace lanehold

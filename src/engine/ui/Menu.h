#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/ui/Button.h"

namespace lanehold {

/// A button that is a child of a `Menu`, which takes the touches for it.
class MenuItem : public Button {
public:
    using Callback = std::function<void(Node* sender)>;

    /// Any of the looks may be null.
    static MenuItem* create(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr,
                            Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Calls back, unless the item is disabled.
    void activate();

    using Button::isPressableAt;

private:
    Callback callback_;
};

/// Claims and swallows a touch that begins on one of its items, and activates that item when the touch ends on it,
/// unless the item, the menu or an ancestor was hidden in between, or the touch became a drag. Of items that overlap,
/// the one drawn in front is pressed. It refuses touches while it or an ancestor is hidden.
class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    Menu();

    /// A disabled menu refuses new touches and lets go of the one under way; its items keep their looks.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 point) const;
    ObjRef<MenuItem> letGo();

    ObjRef<MenuItem> pressed_;
    int pressingTouch_ = 0;
    unsigned hidingsAtPress_ = 0;
    bool enabled_ = true;
};

}  // namespace lanehold

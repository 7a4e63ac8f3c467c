#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "game/shell/dormant/Widgets.h"

namespace lanehold {

class CharMapLabel;
class Menu;
class MenuItem;

/// What the corner menus and the bubbles over the lane share: an invisible layer around one menu of picture buttons.
/// While it is shown it claims the touches that begin in its hit area, so that they reach nothing below; its buttons
/// act through the menu.
class FloatMenuLayer : public ColorLayer {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// `className` prefixes the layer's log lines.
    explicit FloatMenuLayer(const char* className);

    /// The content rectangle, without its edges. A layer whose buttons lie elsewhere says so.
    virtual bool isInHitArea(Vec2 worldPoint) const;
    /// At the layer's origin.
    Menu* addMenu(int zOrder);
    /// The layer takes the menu's size.
    void fitToMenu(Menu& menu, Size size);
    /// Anchored at its bottom-left corner, at that point of the menu.
    static MenuItem* addItem(Menu& menu, const widgets::ButtonLooks& looks, Vec2 position,
                             std::function<void()> onPress);
    /// A number in the digits of the corner panels, whose right end lies on the point. It shows a placeholder until
    /// it is set. Null when the digits cannot be read.
    CharMapLabel* addNumber(Vec2 position);
    void trace(const char* step) const;

private:
    const char* className_;
};

}  // namespace lanehold

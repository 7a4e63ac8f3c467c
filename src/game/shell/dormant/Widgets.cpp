/*
 * Creates pictures, labels, menus and buttons in code and attaches each to its parent at once. The
 * add functions share place, which sets position and order and hands back the same pointer with
 * its own type. Pictures come from the shared ResourceManager, except in the longer addButton,
 * where the caller names the manager. The last two functions help layers and buttons that already
 * exist.
 */
#include "game/shell/dormant/Widgets.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "game/core/ResourceManager.h"
#include "game/hud/HudGeometry.h"

namespace lanehold::widgets {
namespace {

// Uses the widget straight away, so it must not be null; addLabel therefore returns early when its
// font fails.
template <class Widget>
Widget* place(Widget* widget, Node& parent, Vec2 position, int zOrder) {
    widget->setPosition(position);
    parent.addChild(widget, zOrder);
    return widget;
}

// An empty name gives null without a lookup, which leaves the button to use its normal look.
Sprite* createLook(const ResourceManager& resources, std::string_view picture) {
    return picture.empty() ? nullptr : resources.createSpriteByImagePath(picture);
}

}  // namespace

Sprite* addPicture(Node& parent, std::string_view picture, Vec2 position, int zOrder) {
    return place(ResourceManager::shared()->createSpriteByImagePath(picture), parent, position, zOrder);
}

BitmapLabel* addLabel(Node& parent, std::string_view font, Vec2 position, int zOrder, Vec2 anchor) {
    BitmapLabel* label = BitmapLabel::create("", font);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    return place(label, parent, position, zOrder);
}

Menu* addMenu(Node& parent, Vec2 position, int zOrder) {
    return place(Menu::create(), parent, position, zOrder);
}

MenuItem* addButton(Menu& menu, const ButtonLooks& looks, std::function<void()> onPress) {
    return addButton(menu, *ResourceManager::shared(), looks, std::move(onPress));
}

MenuItem* addButton(Menu& menu, const ResourceManager& resources, const ButtonLooks& looks,
                    std::function<void()> onPress) {
    // The menu item passes a sender that onPress does not take, so the lambda drops it. It also
    // owns the moved callback, which thus outlives this call; whatever the callback captures has
    // to live as long as the button.
    MenuItem* button =
        MenuItem::create(createLook(resources, looks.normal), createLook(resources, looks.pressed),
                         createLook(resources, looks.disabled), [onPress = std::move(onPress)](Node*) { onPress(); });
    return place(button, menu, {}, 0);
}

bool takesTouchInside(const Layer& layer, const Touch& touch, const char* trace) {
    // Hidden or touch-disabled layers are ruled out before the geometry is tested. A touch exactly
    // on the border is not taken, and a refused touch leaves no trace in the log.
    if (!layer.isVisible() || !layer.isTouchEnabled() || !isStrictlyInside(&layer, touch.getLocation())) return false;
    logLine("%s", trace);
    return true;
}

void offer(Button* button, bool offered) {
    if (!button) return;
    button->setVisible(offered);
    button->setEnabled(offered);
}

}  // namespace lanehold::widgets

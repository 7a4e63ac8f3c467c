#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace lanehold {

class BitmapLabel;
class Button;
class Layer;
class Menu;
class MenuItem;
class Node;
class ResourceManager;
class Sprite;
class Touch;

/// The pieces of the screens that are built in code instead of read from a layout. Pictures are keys of the
/// `ResourceManager`.
namespace widgets {

inline constexpr Vec2 kLeftAligned{0, 0.5f};
inline constexpr Vec2 kRightAligned{1, 0.5f};

/// The point at these shares of the width and the height.
constexpr Vec2 pointAt(Size size, Vec2 shares) {
    return {size.width * shares.x, size.height * shares.y};
}

/// A look that is left empty is stood in for by the normal one.
struct ButtonLooks {
    std::string_view normal;
    std::string_view pressed = {};
    std::string_view disabled = {};
};

Sprite* addPicture(Node& parent, std::string_view picture, Vec2 position, int zOrder = 0);
/// Null when the font cannot be read.
BitmapLabel* addLabel(Node& parent, std::string_view font, Vec2 position, int zOrder = 0, Vec2 anchor = {0.5f, 0.5f});
Menu* addMenu(Node& parent, Vec2 position, int zOrder = 0);
/// At the menu's position.
MenuItem* addButton(Menu& menu, const ButtonLooks& looks, std::function<void()> onPress);
/// The same, with the pictures of another manager than the game's.
MenuItem* addButton(Menu& menu, const ResourceManager& resources, const ButtonLooks& looks,
                    std::function<void()> onPress);

/// For a layer that takes the touches that begin strictly inside it while it is visible and touch-enabled: whether
/// it takes this one. A touch that it takes writes `trace` to the log.
bool takesTouchInside(const Layer& layer, const Touch& touch, const char* trace);

/// Shows and enables, or hides and disables. Skips a null button.
void offer(Button* button, bool offered);

}  // namespace widgets
}  // namespace lanehold

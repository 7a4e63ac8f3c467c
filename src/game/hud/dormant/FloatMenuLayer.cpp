/*
 * Supplies the building steps and the touch test for layers made of one menu. A subclass adds its
 * menu, fills it with items and then fits the layer to it, which gives the default hit area its
 * size. Touches then pass through `onTouchBegan`, which decides whether the layer claims them.
 */
#include "game/hud/dormant/FloatMenuLayer.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/Menu.h"

namespace lanehold {
namespace {

constexpr Color4 kInvisibleWhite{255, 255, 255, 0};
constexpr Size kDigitCell{16, 20};
constexpr const char* kUnsetNumber = "8645";
constexpr int kNumberZ = 3;

}  // namespace

FloatMenuLayer::FloatMenuLayer(const char* className) : ColorLayer(kInvisibleWhite), className_(className) {
    setTouchEnabled(true);
}

// The comparisons are strict: on a layer 100 wide, x = 0 and x = 100 both miss, and a layer still
// without a size cannot be hit.
bool FloatMenuLayer::isInHitArea(Vec2 worldPoint) const {
    const Vec2 point = convertToNodeSpace(worldPoint);
    const Size size = getContentSize();
    return point.x > 0 && point.y > 0 && point.x < size.width && point.y < size.height;
}

Menu* FloatMenuLayer::addMenu(int zOrder) {
    return widgets::addMenu(*this, {}, zOrder);
}

void FloatMenuLayer::fitToMenu(Menu& menu, Size size) {
    menu.setContentSize(size);
    // The default hit area reads the layer's own content size, so sizing the menu alone would
    // leave it unchanged.
    setContentSize(size);
}

MenuItem* FloatMenuLayer::addItem(Menu& menu, const widgets::ButtonLooks& looks, Vec2 position,
                                  std::function<void()> onPress) {
    MenuItem* item = widgets::addButton(menu, looks, std::move(onPress));
    item->setAnchorPoint({});
    item->setPosition(position);
    return item;
}

CharMapLabel* FloatMenuLayer::addNumber(Vec2 position) {
    CharMapLabel* label = CharMapLabel::create(kUnsetNumber, "texture/num2.png", kDigitCell, '0');
    if (!label) return nullptr;
    label->setAnchorPoint(widgets::kRightAligned);
    label->setPosition(position);
    addChild(label, kNumberZ);
    return label;
}

void FloatMenuLayer::trace(const char* step) const {
    logLine("%s::%s", className_, step);
}

bool FloatMenuLayer::onTouchBegan(const Touch& touch) {
    // Logged before the test, so refused touches leave a line too.
    trace("onTouchBegan");
    return isVisible() && isTouchEnabled() && isInHitArea(touch.getLocation());
}

void FloatMenuLayer::onTouchMoved(const Touch& /*touch*/) {
    trace("onTouchMoved");
}

void FloatMenuLayer::onTouchEnded(const Touch& /*touch*/) {
    trace("onTouchEnded");
}

}  // namespace lanehold

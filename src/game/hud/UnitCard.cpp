/*
 * Builds the background sprite and the level label for a card; adding them to a parent is left to
 * the caller.
 */
#include "game/hud/UnitCard.h"

#include "engine/ui/BitmapLabel.h"
#include "game/core/ResourceManager.h"

namespace lanehold::unitCard {
namespace {

constexpr Vec2 kLevelInset{5, 0};
constexpr float kLevelScale = 0.7f;

}  // namespace

Sprite* createBackground() {
    return ResourceManager::shared()->createSpriteByImagePath("texture/Traps.pkg/tableCell.png");
}

BitmapLabel* createLevelLabel(Vec2 topLeft) {
    BitmapLabel* label = BitmapLabel::create("1", "fonts/detourDork.fnt");
    if (!label) return nullptr;
    label->setAnchorPoint({0, 1});
    // The anchor {0, 1} is the label's top-left corner, so it lands 5 units right of `topLeft`.
    label->setPosition(topLeft + kLevelInset);
    label->setScale(kLevelScale);
    return label;
}

}  // namespace lanehold::unitCard

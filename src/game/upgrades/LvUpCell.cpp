/*
 * Builds a list row from stacked pictures and a level number, then changes their textures, text
 * and visibility in place as the row is reused. initData creates the children and keeps their
 * pointers, and the update methods work through those pointers.
 */
#include "game/upgrades/LvUpCell.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/core/ResourceManager.h"

namespace lanehold {
namespace {

constexpr const char* kNormalFrame = "texture/LevelUp2.pkg/cellNor.png";
constexpr const char* kSelectedFrame = "texture/LevelUp2.pkg/cellSel.png";
constexpr const char* kNormalBadge = "texture/LevelUp2.pkg/topLeftLvNor.png";
constexpr const char* kSelectedBadge = "texture/LevelUp2.pkg/topLeftLvSel.png";
constexpr const char* kBlankIcon = "texture/Monster.pkg/ghost_lv1.png";
constexpr const char* kLock = "texture/Monster.pkg/monsterLock.png";
constexpr const char* kLevelFont = "fonts/detourDork.fnt";
constexpr Vec2 kBadgeOffset{-2, 2};
constexpr float kLevelInset = 5;
constexpr float kLevelScale = 0.7f;
/// The portraits fill their tiles, and would hide the badge.
constexpr int kAbovePortrait = 1;

}  // namespace

void LvUpCell::initData(Size size) {
    const Vec2 centre = Rect::at({}, size).center();
    frame_ = addPicture(kNormalFrame, centre);
    badge_ = addPicture(kNormalBadge, centre + kBadgeOffset);
    badge_->setZOrder(kAbovePortrait);
    icon_ = addPicture(kBlankIcon, centre);

    // The label alone may be missing: the null check here is matched by the one in updateLvValue,
    // so the row then shows no number.
    level_ = BitmapLabel::create("1", kLevelFont);
    if (level_) {
        // The anchor is the label's top left corner, so a longer number grows to the right and
        // stays inside the tile. A row 100 high puts that corner at (5, 100).
        level_->setAnchorPoint({0, 1});
        level_->setPosition(kLevelInset, size.height);
        level_->setScale(kLevelScale);
        addChild(level_, kAbovePortrait);
    }

    lock_ = addPicture(kLock, centre);
    lock_->setVisible(false);
}

Sprite* LvUpCell::addPicture(const char* imageKey, Vec2 position) {
    Sprite* picture = ResourceManager::shared()->createSpriteByImagePath(imageKey);
    picture->setPosition(position);
    addChild(picture);
    return picture;
}

// Both textures are set for either state, so a reused row loses the look of the row it showed
// before.
void LvUpCell::updateFrame(bool selected) {
    ResourceManager::shared()->updateSpriteTextureByImagePath(frame_, selected ? kSelectedFrame : kNormalFrame);
    ResourceManager::shared()->updateSpriteTextureByImagePath(badge_, selected ? kSelectedBadge : kNormalBadge);
}

void LvUpCell::updateContent(const char* imageKey) {
    ResourceManager::shared()->updateSpriteTextureByImagePath(icon_, imageKey);
}

void LvUpCell::updateLvValue(int level) {
    if (level_) level_->setString(std::to_string(level));
}

void LvUpCell::updateLock(bool locked) {
    lock_->setVisible(locked);
}

}  // namespace lanehold

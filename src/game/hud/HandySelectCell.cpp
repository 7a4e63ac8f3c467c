/*
 * Builds a cell from stacked sprites and a level label, then switches its look by changing those
 * children. updateContent, updateSel, updateLock and isLock use the pointers that initData fills
 * without testing them, so initData has to run first. The cell keeps no flags of its own.
 */
#include "game/hud/HandySelectCell.h"

#include <cstdint>

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/core/ResourceManager.h"
#include "game/hud/UnitCard.h"

namespace lanehold {
namespace {

constexpr std::uint8_t kChosenOpacity = 100;

}  // namespace

void HandySelectCell::initData(Size size) {
    const auto addCentred = [this, size](Sprite* sprite) {
        sprite->setPosition(Rect::at({}, size).center());
        addChild(sprite);
        return sprite;
    };
    const ResourceManager* resources = ResourceManager::shared();
    addCentred(unitCard::createBackground());
    icon_ = addCentred(resources->createSpriteByImagePath("texture/Monster.pkg/ghost_lv1.png"));
    levelLabel_ = unitCard::createLevelLabel({0, size.height});
    addChild(levelLabel_);
    tick_ = addCentred(resources->createSpriteByImagePath("texture/Traps.pkg/xuanbingjiemian_duihao.png"));
    padlock_ = addCentred(resources->createSpriteByImagePath("texture/Traps.pkg/xuanbingjiemian_suo.png"));
    // A new cell starts unticked, at full opacity and unlocked.
    updateSel(false);
    updateLock(false);
}

void HandySelectCell::updateContent(const std::string& imageKey) {
    ResourceManager::shared()->updateSpriteTextureByImagePath(icon_, imageKey);
}

void HandySelectCell::updateLvValue(int level) {
    if (levelLabel_) levelLabel_->setString(std::to_string(level));
}

void HandySelectCell::updateSel(bool chosen) {
    tick_->setVisible(chosen);
    icon_->setOpacity(chosen ? kChosenOpacity : kOpaque);
}

void HandySelectCell::updateLock(bool locked) {
    padlock_->setVisible(locked);
}

// The padlock's visibility is the only record of the lock, so hiding it in any other way would
// also unlock the cell.
bool HandySelectCell::isLock() const {
    return padlock_->isVisible();
}

}  // namespace lanehold

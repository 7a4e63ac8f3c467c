/*
 * Builds the grid cell of a trap once and refills it whenever the table reuses it. initData stores
 * the selector, creates the sprites and labels and then calls updateData, which asks the selector
 * for each value by trap id. So the selector must hold the trap's data before a cell is filled.
 * Cells for a gap go through the same building and are then hidden.
 */
#include "game/upgrades/dormant/TrapUpgradeSelectCell.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/core/ResourceManager.h"
#include "game/shell/BoundNodes.h"
#include "game/shell/dormant/Widgets.h"
#include "game/upgrades/dormant/TrapUpgradeSelectLayer.h"

namespace lanehold {
namespace {

// The order of the names is the drawing order, so the lock lies over the picture and the highest
// mark.
enum ZOrder : int { kBackZ, kPlateZ, kNameZ, kLevelZ, kCountZ, kPictureZ, kHighestMarkZ, kLockZ };

constexpr const char* kNameFont = "fonts/huakang.fnt";
constexpr const char* kNumberFont = "fonts/trapLevel.fnt";
/// As shares of the cell.
constexpr Vec2 kNamePlace{0.5f, 0.86f};
constexpr Vec2 kLevelPlace{0.26f, 0.16f};
constexpr Vec2 kCountPlace{0.82f, 0.16f};
constexpr Vec2 kLockOffset{-2, 0};

}  // namespace

void TrapUpgradeSelectCell::initData(int index, ConfigManager* config, ResourceManager* resources, Size cellSize,
                                     TrapUpgradeSelectLayer* selector, LevelScene* scene, const std::string& trapId) {
    selector_ = selector;
    scene_ = scene;
    // The children must exist first, because updateData only writes into them.
    buildChildren(cellSize);
    updateData(index, config, resources, cellSize, trapId);
}

void TrapUpgradeSelectCell::buildChildren(Size size) {
    using namespace widgets;
    const Vec2 centre = Rect::at({}, size).center();
    addPicture(*this, "texture/TrapUpgrade.pkg/trapsIconBackground.png", centre, kBackZ);
    const Sprite* plate = addPicture(*this, "texture/TrapUpgrade.pkg/tapsIconBg02.png", centre, kPlateZ);
    name_ = addLabel(*this, kNameFont, pointAt(size, kNamePlace), kNameZ);
    level_ = addLabel(*this, kNumberFont, pointAt(size, kLevelPlace), kLevelZ);
    count_ = addLabel(*this, kNumberFont, pointAt(size, kCountPlace), kCountZ, kRightAligned);

    // Left without an image until updateData sets one, so a single sprite serves each trap that
    // the cell shows in turn.
    picture_ = Sprite::create();
    picture_->setPosition(centre);
    addChild(picture_, kPictureZ);

    // Half the plate's size added to the centre gives its upper right corner: a 160 by 120 plate
    // centred on (100, 100) puts the mark at (180, 160).
    const Vec2 plateCorner = centre + Rect::at({}, plate->getContentSize()).center();
    highestMark_ = addPicture(*this, "texture/TrapUpgrade.pkg/max.png", plateCorner, kHighestMarkZ);
    lock_ = addPicture(*this, "texture/TrapUpgrade.pkg/lockIcon.png", centre + kLockOffset, kLockZ);
}

void TrapUpgradeSelectCell::initEmptyData(int index, ConfigManager* config, ResourceManager* resources, Size cellSize,
                                          TrapUpgradeSelectLayer* selector, LevelScene* scene,
                                          const std::string& trapId) {
    // Built in full even for a gap, since a reused cell may get updateData next and will need its
    // children.
    initData(index, config, resources, cellSize, selector, scene, trapId);
    trapUID_.clear();
    setVisible(false);
}

void TrapUpgradeSelectCell::updateData(int, ConfigManager*, ResourceManager* resources, Size,
                                       const std::string& trapId) {
    trapUID_ = trapId;
    // Kept in the cell because the selector reads it through getLock when the cell is touched.
    trapLock_ = selector_->isTrapLock(trapId);
    setLockShow(trapLock_);

    // Fresh strings for each refill: the selector leaves them untouched for an id it does not
    // list, and the cell then shows no name instead of the previous trap's.
    std::string name;
    std::string picture;
    selector_->getUName(trapId, name);
    selector_->getImagePath(trapId, picture);
    showText(name_, name);
    showText(level_, formatText("lv%d", selector_->getLevel(trapId)));
    showText(count_, formatText("%d/%d", selector_->getReaminNum(trapId), selector_->getMaxNum(trapId)));
    resources->updateSpriteTextureByImagePath(picture_, picture);
    highestMark_->setVisible(selector_->isMaxLevel(trapId));
    // The cell may have stood for a gap before, which left it hidden.
    setVisible(true);
}

void TrapUpgradeSelectCell::updateDataEmpty(int, ConfigManager*, ResourceManager*, Size, const std::string&) {
    setVisible(false);
}

void TrapUpgradeSelectCell::setLockShow(bool show) {
    showIfBound(lock_, show);
}

}  // namespace lanehold

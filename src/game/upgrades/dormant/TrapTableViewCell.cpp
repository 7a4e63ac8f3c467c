/*
 * Fills a table cell with a trap picture stretched to the cell and a text label over it, and swaps
 * the picture for another child when the selection changes. Children are found by tag, so a refill
 * replaces the picture and leaves the label alone.
 */
#include "game/upgrades/dormant/TrapTableViewCell.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/OutlineLabel.h"
#include "game/config/ConfigManager.h"
#include "game/core/ResourceManager.h"
#include "game/shell/BoundNodes.h"

namespace lanehold {
namespace {

constexpr int kPictureZOrder = 1;
constexpr int kTextZOrder = 2;
constexpr float kFontSize = 20;

void logCount() {
    logLine("TrapTableViewCell::Num %d", TrapTableViewCell::Num);
}

}  // namespace

TrapTableViewCell::TrapTableViewCell() {
    ++Num;
    logCount();
}

TrapTableViewCell::~TrapTableViewCell() {
    logLine("~TrapTableViewCell");
    --Num;
    logCount();
}

void TrapTableViewCell::initData(int index, ConfigManager* config, ResourceManager* resources, Size cellSize) {
    updateData(index, config, resources, cellSize);
    OutlineLabel* text = OutlineLabel::create("123", "Helvetica", kFontSize);
    text->setAnchorPoint({});
    addChild(text, kTextZOrder, kTextTag);
}

void TrapTableViewCell::updateData(int index, ConfigManager* config, ResourceManager* resources, Size cellSize) {
    // The old picture goes first, since each refill adds a new one under the same tag.
    removeChildByTag(kPictureTag);
    Sprite* picture = resources->createSpriteByImagePath(config->getTrapImage(index, 1));
    // Each axis scales on its own: a 50 by 100 picture in a 100 by 100 cell gets 2 and 1. A
    // picture without size is not scaled, which avoids dividing by zero.
    if (const Size size = picture->getContentSize(); size.width > 0 && size.height > 0) {
        picture->setScaleX(cellSize.width / size.width);
        picture->setScaleY(cellSize.height / size.height);
    }
    picture->setAnchorPoint({});
    addChild(picture, kPictureZOrder, kPictureTag);
}

void TrapTableViewCell::setSelect(bool selected) {
    // Repeating the current state leaves the children's visibility alone.
    if (selected != selected_) {
        selected_ = selected;
        showIfBound(getChildByTag(kSelectedLookTag), selected);
        showIfBound(getChildByTag(kPictureTag), !selected);
    }
    logLine("setselect %d", selected);
}

}  // namespace lanehold

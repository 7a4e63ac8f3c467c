/*
 * Builds the pictures and labels of one stage cell once, then refills them whenever the cell is
 * given another stage. initData stores the screen and scene, creates the children and shows the
 * stage; updateData only swaps the stage numbers and shows again, so it relies on initData having
 * run. Both go through showStage, which asks the screen for the stage's record and passes the
 * outcome to setState. The mark of the next stage is set apart from this, through setBattleState.
 */
#include "game/lobby/dormant/SelectLevelCell.h"

#include <initializer_list>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/LevelScene.h"
#include "game/lobby/dormant/SelectLevelLayer.h"
#include "game/shell/BoundNodes.h"
#include "game/shell/dormant/Widgets.h"

namespace lanehold {
namespace {

using namespace widgets;

// The values run from 0 for the background to 8 for the attack mark, so inserting a name shifts
// the layers after it.
enum ZOrder : int { kBackZ, kLockZ, kNameZ, kStarIconZ, kStarsZ, kCaptionZ, kCollectionZ, kPassedZ, kAttackZ };

constexpr const char* kFont = "fonts/cuyuan.fnt";
constexpr Color3 kFullColor{255, 0, 0};
constexpr Color3 kPlainColor{255, 255, 255};
/// As shares of the cell.
constexpr Vec2 kNamePlace{0.5f, 0.8f};
constexpr Vec2 kCountsPlace{0.5f, 0.5f};
constexpr Vec2 kCaptionPlace{0.46f, 0.2f};
constexpr Vec2 kCollectionPlace{0.5f, 0.2f};
/// How far the attack mark reaches beyond the background.
constexpr float kAttackOverhang = 6;

}  // namespace

void SelectLevelCell::initData(int /*index*/, ConfigManager* /*config*/, ResourceManager* /*resources*/, Size cellSize,
                               SelectLevelLayer* screen, LevelScene* scene, int bigLevel, int smallLevel) {
    scene_ = scene;
    screen_ = screen;
    bigLevel_ = bigLevel;
    smallLevel_ = smallLevel;
    // The children must exist before showStage writes to them. Calling initData again would add a
    // second set.
    buildChildren(cellSize);
    showStage();
}

void SelectLevelCell::buildChildren(Size size) {
    const Vec2 centre = pointAt(size, {0.5f, 0.5f});
    const float backWidth =
        addPicture(*this, "texture/TrapUpgrade.pkg/trapsIconBackground.png", centre, kBackZ)->getContentSize().width;
    lockIcon_ = addPicture(*this, "texture/SelectLevel.pkg/sl_lock.png", centre, kLockZ);
    name_ = addLabel(*this, kFont, pointAt(size, kNamePlace), kNameZ);
    starIcon_ = addPicture(*this, "texture/SelectLevel.pkg/sl_star.png", {}, kStarIconZ);
    // The icon sits its own width left of the centre, and the left-aligned star count starts at
    // the centre.
    starIcon_->setPosition(centre.x - starIcon_->getContentSize().width, centre.y);
    stars_ = addLabel(*this, kFont, pointAt(size, kCountsPlace), kStarsZ, kLeftAligned);
    collectionCaption_ = addLabel(*this, kFont, pointAt(size, kCaptionPlace), kCaptionZ, kRightAligned);
    // The caption is the same for every stage, so it is set here and not on each refill.
    showText(collectionCaption_, scene_->localString("collection"));
    collection_ = addLabel(*this, kFont, pointAt(size, kCollectionPlace), kCollectionZ, kLeftAligned);

    passedMark_ = addPicture(*this, "texture/SelectLevel.pkg/sl_passLevel.png", {}, kPassedZ);
    const Size passed = passedMark_->getContentSize();
    passedMark_->setPosition(size.width - passed.width / 2, size.height - passed.height / 2);
    attackMark_ = addPicture(*this, "texture/SelectLevel.pkg/sl_attack.png", {}, kAttackZ);
    const Size attack = attackMark_->getContentSize();
    // With a centre at 100, a background 100 wide and a mark 40 wide, x is 100 + 50 - 20 + 6 =
    // 136. A centred mark then ends at 156, 6 past the background's edge at 150.
    attackMark_->setPosition(centre.x + backWidth / 2 - attack.width / 2 + kAttackOverhang,
                             size.height - attack.height / 2);
}

void SelectLevelCell::initEmptydata(int index, ConfigManager* config, ResourceManager* resources, Size cellSize,
                                    SelectLevelLayer* screen, LevelScene* scene, int bigLevel, int smallLevel) {
    // The hidden cell gets its full set of children, so updateData can later turn it into a real
    // stage.
    initData(index, config, resources, cellSize, screen, scene, bigLevel, smallLevel);
    setVisible(false);
}

void SelectLevelCell::updateData(int /*index*/, ConfigManager* /*config*/, ResourceManager* /*resources*/,
                                 Size /*cellSize*/, int bigLevel, int smallLevel) {
    bigLevel_ = bigLevel;
    smallLevel_ = smallLevel;
    showStage();
    // The cell may have been hidden as padding before it was recycled.
    setVisible(true);
}

void SelectLevelCell::showStage() {
    SelectLevelData stage;
    screen_->getData(bigLevel_, smallLevel_, stage.stars, stage.starTotal, stage.collected, stage.collectable,
                     stage.name, stage.passed, stage.locked);
    showText(name_, stage.name);
    showText(stars_, formatText("%d/%d", stage.stars, stage.starTotal));
    showText(collection_, formatText("%d/%d", stage.collected, stage.collectable));
    // Full means equal counts: 9/9 turns red and 8/9 stays white. A stage with nothing to collect,
    // 0/0, also counts as full.
    setState(stage.locked, stage.passed, stage.stars == stage.starTotal, stage.collected == stage.collectable);
}

void SelectLevelCell::setState(bool locked, bool passed, bool starsFull, bool collectionFull) {
    locked_ = locked;
    lockIcon_->setVisible(locked);
    // A locked stage hides its counts but keeps its name, and the passed mark follows its own
    // flag.
    for (Node* count : std::initializer_list<Node*>{starIcon_, stars_, collectionCaption_, collection_}) {
        showIfBound(count, !locked);
    }
    passedMark_->setVisible(passed);
    if (stars_) stars_->setColor(starsFull ? kFullColor : kPlainColor);
    if (collection_) collection_->setColor(collectionFull ? kFullColor : kPlainColor);
}

// Refilling a cell does not touch this mark, so the caller must set it again when the cell changes
// stage.
void SelectLevelCell::setBattleState(bool marked) {
    attackMark_->setVisible(marked);
}

}  // namespace lanehold

/*
 * Runs a hidden popup that pages through the floor themes and shows the balances of gold and gems.
 * `initData` builds the parts from back to front, and the pager then asks this class for its pages
 * by index into `themes_`. `reloadTable` rebuilds that list whenever the theme in use is
 * announced. Purchases and theme changes go straight to the scene and the player's profile, and
 * the labels and the page are refreshed from there.
 */
#include "game/lobby/dormant/ThemeSelectTableLayer.h"

#include <cstddef>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/config/ThemeConfig.h"
#include "game/lobby/dormant/ThemeSelectTableCell.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/BoundNodes.h"
#include "game/shell/dormant/Widgets.h"

namespace lanehold {
namespace {

using namespace widgets;

/// A balance's number lies one above its panel.
enum ZOrder : int { kBackZ = 1, kTitleZ = 2, kGoldZ = 3, kGemZ = 5, kFreeZ = 7, kCloseZ = 8, kPagerZ = 10 };

constexpr Color4 kVeil{100, 100, 100, 100};
constexpr float kTitleInset = 10;
constexpr float kCloseInset = 3;

/// As shares of the background.
constexpr float kBalancesY = 0.08f;
// With a background 800 wide, 0.25 puts the centre of the gold panel at x = 200.
constexpr float kGoldX = 0.25f;
constexpr float kGemX = 0.55f;
constexpr float kFreeX = 0.8f;

constexpr const char* kBalanceFont = "fonts/num02.fnt";
// Both balance labels show this text until `setGoldNum` and `setDiamondNum` are called.
constexpr const char* kUnsetBalance = "8645";
constexpr float kBalanceInset = 12;

}  // namespace

ThemeSelectTableLayer::ThemeSelectTableLayer() : ColorLayer(kVeil) {
    setTouchEnabled(true);
}

void ThemeSelectTableLayer::initData(ConfigManager* config, ResourceManager* resources, LevelScene* scene,
                                     LevelLayer* levelLayer) {
    // On failure nothing is built, so the labels and the pager stay null.
    if (!softAssert(config && resources, "TrapTableViewLayer configManager or ResourceManager is null")) return;
    config_ = config;
    resources_ = resources;
    scene_ = scene;
    levelLayer_ = levelLayer;

    // The frame must come first: it sets the layer's content size, from which the parts below take
    // their places.
    buildFrame();
    goldLabel_ = addBalance("texture/UI.pkg/ft_goldBkg.png", kGoldX, kGoldZ);
    gemLabel_ = addBalance("texture/UI.pkg/ft_diamondBkg.png", kGemX, kGemZ);
    addPicture(*this, "texture/UI.pkg/ft_free.png", pointAt(getContentSize(), {kFreeX, kBalancesY}), kFreeZ);
    buildCloseButton();
    setVisible(false);
    // The list must be filled before `buildPager`, because the reload there makes the pager read
    // `themes_`.
    appendThemesExcept({});
    buildPager();
}

void ThemeSelectTableLayer::buildFrame() {
    Sprite* background = addPicture(*this, "texture/UI.pkg/ft_bkg.png", {}, kBackZ);
    // With its anchor at zero, the picture's lower left corner lies on the layer's origin, so
    // layer and background share coordinates.
    background->setAnchorPoint({});
    const Size size = background->getContentSize();
    setContentSize(size);
    addPicture(*this, "texture/UI.pkg/ft_title.png", {size.width / 2, size.height - kTitleInset}, kTitleZ)
        ->setAnchorPoint({0.5f, 1});
}

BitmapLabel* ThemeSelectTableLayer::addBalance(const char* panelImage, float shareOfWidth, int zOrder) {
    const Vec2 centre = pointAt(getContentSize(), {shareOfWidth, kBalancesY});
    const float halfWidth = addPicture(*this, panelImage, centre, zOrder)->getContentSize().width / 2;
    // The label is anchored by its right end, so longer numbers grow to the left inside the panel.
    // On a panel 200 wide that end lies 100 - 12 = 88 right of the centre.
    BitmapLabel* label =
        addLabel(*this, kBalanceFont, centre + Vec2{halfWidth - kBalanceInset, 0}, zOrder + 1, kRightAligned);
    showText(label, kUnsetBalance);
    return label;
}

void ThemeSelectTableLayer::buildCloseButton() {
    const Vec2 corner = pointAt(getContentSize(), {1, 1}) - Vec2{kCloseInset, kCloseInset};
    MenuItem* button =
        addButton(*addMenu(*this, corner, kCloseZ), {"texture/UI.pkg/ft_close.png", "texture/UI.pkg/ft_closeD.png"},
                  [this] { menuCloseCallback(); });
    // The anchor is the button's own upper right corner, so the inset holds whatever the size of
    // the image.
    button->setAnchorPoint({1, 1});
}

void ThemeSelectTableLayer::buildPager() {
    const Size size = getContentSize();
    pager_ = TableView::create(*this, {size.width, kPageSize.height}, ScrollDirection::Horizontal);
    // Centres the pages vertically: a background 600 high leaves (600 - 463) / 2 = 68.5 below
    // them.
    pager_->setPosition(0, (size.height - kPageSize.height) / 2);
    pager_->setDelegate(this);
    addChild(pager_, kPagerZ);
    pager_->reloadData();
}

void ThemeSelectTableLayer::setGoldNum(int gold) {
    showText(goldLabel_, std::to_string(gold));
}

void ThemeSelectTableLayer::setDiamondNum(int gems) {
    showText(gemLabel_, std::to_string(gems));
}

// The pages

void ThemeSelectTableLayer::reloadTable(const std::string& current) {
    // The copy comes first because `current` may refer to a string inside `themes_`, which the
    // next line replaces. For a table of a, b, c and a current theme b, the pages become b, a, c.
    // The current theme gets a page even when the table has no row for it.
    currentTheme_ = current;
    themes_ = {currentTheme_};
    appendThemesExcept(currentTheme_);
    if (pager_) pager_->reloadData();
}

void ThemeSelectTableLayer::appendThemesExcept(const std::string& id) {
    const auto* table = config_ ? config_->getThemeCfg() : nullptr;
    // Without a configuration or a table the list keeps what it already holds.
    if (!table) return;
    for (const auto& [themeID, theme] : *table) {
        if (themeID != id) themes_.push_back(themeID);
    }
}

TableViewCell* ThemeSelectTableLayer::cellForIndex(TableView& table, int index) {
    const std::string& id = themes_[static_cast<std::size_t>(index)];
    // A page handed back for reuse still has its screen and scene, so it needs only `updateData`.
    // The cast holds because this method puts no other kind of cell into the pager. `index` must
    // be below the size of `themes_`, as it is not checked here.
    auto* page = static_cast<ThemeSelectTableCell*>(table.dequeueCell());
    if (page) {
        page->updateData(index, config_, resources_, kPageSize, id);
    } else {
        page = ThemeSelectTableCell::create();
        page->initData(index, config_, resources_, kPageSize, this, id, scene_);
    }
    return page;
}

void ThemeSelectTableLayer::cellTouched(TableView&, TableViewCell& cell) {
    logLine(isVisible() ? "cell touched at index: %i" : "hidden cell touched at index: %i", cell.getIndex());
}

// Buttons and touches

void ThemeSelectTableLayer::buyTheme(int gold, int /*gems*/, const std::string& id, ThemeSelectTableCell* cell,
                                     int index) {
    // The price is taken before the labels are set, so that they show the new balance. The page is
    // refreshed last, after the profile has counted the new copy. `cell` may be null, and then
    // only the balances and the profile change.
    scene_->addMoney(-gold);
    setGoldNum(scene_->getMoney());
    setDiamondNum(scene_->getDiamond());
    scene_->getPlayerInfo()->addThemeNum(id);
    if (cell) cell->updateData(index, config_, resources_, kPageSize, id);
}

void ThemeSelectTableLayer::changeTheme(const std::string& id) {
    PlayerInfo* profile = scene_->getPlayerInfo();
    // The old theme's use is given back under `currentTheme_`, which only `reloadTable` sets. The
    // opener must therefore call `reloadTable` before the next change, or the wrong theme is given
    // back.
    profile->decUseTheme(currentTheme_);
    scene_->changeFloorTheme(id);
    profile->changeTheme(floor_, id);
    profile->addUseTheme(id);
    setVisible(false);
}

void ThemeSelectTableLayer::menuCloseCallback() {
    logLine("ThemeSelectTableLayer::menuCloseCallback");
    setVisible(false);
}

bool ThemeSelectTableLayer::isInside(const Touch& touch) const {
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    const Size size = getContentSize();
    // The comparisons are strict, so a touch exactly on the border counts as outside.
    return point.x > 0 && point.y > 0 && point.x < size.width && point.y < size.height;
}

bool ThemeSelectTableLayer::onTouchBegan(const Touch& touch) {
    // The visibility test keeps a closed screen, which stays in the scene, from claiming touches
    // over its area.
    return isVisible() && isInside(touch);
}

void ThemeSelectTableLayer::onTouchMoved(const Touch& touch) {
    if (isInside(touch)) logLine("ThemeSelectTableLayer::onTouchMoved");
}

void ThemeSelectTableLayer::onTouchCancelled(const Touch&) {
    logLine("ThemeSelectTableLayer::onTouchCancelled");
}

}  // namespace lanehold

/*
 * Shows one theme on a page of the theme selection: its preview, name, effect, the count left to
 * place, and the one button that fits its state. initData builds the nodes once and ends in
 * updateData, which can then be called alone to turn the cell to another theme. updateData reads
 * the theme's row and the player's counts, and setIconState picks the button from them. Taps on
 * use and buy are handed to the screen, with the theme and costs kept from the last updateData.
 */
#include "game/lobby/dormant/ThemeSelectTableCell.h"

#include <initializer_list>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/config/ThemeConfig.h"
#include "game/core/ResourceManager.h"
#include "game/core/Translation.h"
#include "game/lobby/dormant/ThemeSelectTableLayer.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/BoundNodes.h"
#include "game/shell/dormant/Widgets.h"

namespace lanehold {
namespace {

using namespace widgets;

// Nodes later in the list are drawn over earlier ones, so the price lies above the button it
// belongs to.
enum ZOrder : int { kBackZ, kPreviewZ, kMarkZ, kNameZ, kEffectZ, kCaptionZ, kRemainingZ, kMenuZ, kPriceZ };

constexpr const char* kFont = "fonts/huakang.fnt";
constexpr Vec2 kPreviewPlace{0.5f, 0.75f};
constexpr float kNameDrop = 20;
constexpr float kLineHeight = 44;
constexpr float kButtonsBottom = 30;
constexpr float kCaptionGap = 6;
constexpr Size kDigitSize{16, 20};
constexpr Vec2 kPriceOffset{-20, 10};

}  // namespace

void ThemeSelectTableCell::initData(int index, ConfigManager* config, ResourceManager* resources, Size pageSize,
                                    ThemeSelectTableLayer* screen, const std::string& themeId, LevelScene* scene) {
    screen_ = screen;
    scene_ = scene;

    addPicture(*this, "texture/UI.pkg/ft_cellBkg.png", Rect::at({}, pageSize).center(), kBackZ);
    preview_ = Sprite::create();
    preview_->setPosition(pointAt(pageSize, kPreviewPlace));
    addChild(preview_, kPreviewZ);
    currentMark_ = addPicture(*this, "texture/UI.pkg/ft_curTheme.png", {}, kMarkZ);
    name_ = addLabel(*this, kFont, {}, kNameZ);
    effect_ = addLabel(*this, kFont, {}, kEffectZ);
    buildButtons(pageSize);
    // Comes last, because it fills the nodes built above and uses most of them without a null
    // check.
    updateData(index, config, resources, pageSize, themeId);
}

void ThemeSelectTableCell::buildButtons(Size pageSize) {
    Menu& menu = *addMenu(*this, {}, kMenuZ);
    maxButton_ = addButton(menu, {"texture/UI.pkg/ft_max.png"}, [this] { menuMaxCallback(); });
    useButton_ =
        addButton(menu, {"texture/UI.pkg/ft_use.png", "texture/UI.pkg/ft_useD.png", "texture/UI.pkg/ft_unusable.png"},
                  [this] { menuUseCallback(); });
    constexpr const char* kGoldDown = "texture/UI.pkg/ft_goldBuyBkgD.png";
    goldButton_ =
        addButton(menu, {"texture/UI.pkg/ft_goldBuyBkg.png", kGoldDown, kGoldDown}, [this] { menuGoldBuyCallback(); });
    constexpr const char* kGemDown = "texture/UI.pkg/ft_diamondBuyBkgD.png";
    gemButton_ = addButton(menu, {"texture/UI.pkg/ft_diamondBuyBkg.png", kGemDown, kGemDown},
                           [this] { menuDiamondBuyCallback(); });

    // The max button's size stands for all four when the row of texts and the price are placed. At
    // a height of 60 the centre is at y 60, and the texts are at 60 + (60 + 44) / 2 = 112.
    const Size button = maxButton_->getContentSize();
    const Vec2 centre{pageSize.width / 2, button.height / 2 + kButtonsBottom};
    menu.setPosition(centre);

    const Vec2 above = centre + Vec2{0, (button.height + kLineHeight) / 2};
    showText(addLabel(*this, kFont, above - Vec2{kCaptionGap, 0}, kCaptionZ, kRightAligned), localText("themeRemain"));
    remaining_ = addLabel(*this, kFont, above + Vec2{kCaptionGap, 0}, kRemainingZ, kLeftAligned);

    price_ = CharMapLabel::create("", "texture/num2.png", kDigitSize, '0');
    // The price is the last node built, so leaving here skips nothing else; later uses go through
    // showText and showIfBound.
    if (!price_) return;
    price_->setAnchorPoint(kRightAligned);
    price_->setPosition(centre + Vec2{button.width / 2, 0} + kPriceOffset);
    addChild(price_, kPriceZ);
}

void ThemeSelectTableCell::updateData(int index, ConfigManager* config, ResourceManager* resources, Size,
                                      const std::string& themeId) {
    pageIndex_ = index;
    themeId_ = themeId;
    const ThemeItem* row = config->getThemeItem(themeId_);
    // A theme without a row in the tables is shown from a default record instead of stopping the
    // update.
    const ThemeItem theme = row ? *row : ThemeItem{};
    goldCost_ = theme.goldCost;
    gemCost_ = theme.diamondCost;
    showTheme(theme, *resources);

    const int owned = scene_->getPlayerInfo()->getThemeNum(themeId_);
    const int inUse = scene_->getPlayerInfo()->getThemeUseNum(themeId_);
    // With 5 owned and 2 in use this reads "3/5".
    showText(remaining_, formatText("%d/%d", owned - inUse, owned));
    setIconState(scene_->getMoney(), goldCost_, scene_->getDiamond(), gemCost_, owned, theme.maxBuyNum, inUse,
                 screen_->isCurFloorTheme(themeId_));
}

// Previews differ in size, and the mark and the texts keep to their edges.
void ThemeSelectTableCell::showTheme(const ThemeItem& theme, ResourceManager& resources) {
    // The texture has to change before the size is read, or the mark and texts would be placed
    // around the former preview. A preview of 200 by 100 centred on (300, 400) puts the mark at
    // (200, 450), the name at y 330 and the effect at y 286.
    resources.updateSpriteTextureByImagePath(preview_, theme.previewPath);
    const Rect preview = Rect::around(preview_->getPosition(), preview_->getContentSize());
    currentMark_->setPosition(preview.minX(), preview.maxY());

    const Vec2 namePlace{preview.center().x, preview.minY() - kNameDrop};
    if (name_) name_->setPosition(namePlace);
    if (effect_) effect_->setPosition(namePlace - Vec2{0, kLineHeight});
    showText(name_, localText(theme.themeName));
    showText(effect_, localText(theme.effectInstruction));
}

void ThemeSelectTableCell::setIconState(int gold, int goldCost, int gems, int gemCost, int owned, int limit, int inUse,
                                        bool current) {
    // Everything is withdrawn first, so a reused cell keeps no button or price from its former
    // theme, and each branch below brings back only what it needs.
    for (MenuItem* button : {maxButton_, useButton_, goldButton_, gemButton_}) offer(button, false);
    showIfBound(price_, false);
    currentMark_->setVisible(current);

    if (current) {
        // The theme in use keeps its button in sight, but only the visibility is set: it is not
        // offered again.
        useButton_->setVisible(true);
    } else if (owned > inUse) {
        offer(useButton_, true);
    } else if (owned < inUse) {
        logLine("theme data error!!!!!");
    } else if (inUse >= limit) {
        offer(maxButton_, true);
    } else if (goldCost > 0) {
        offerPurchase(*goldButton_, gold, goldCost);
    } else if (gemCost > 0) {
        offerPurchase(*gemButton_, gems, gemCost);
    }
}

// The two buy buttons share one price label. With a balance of 300 and a cost of 500 the button is
// shown with its price, but disabled.
void ThemeSelectTableCell::offerPurchase(MenuItem& button, int balance, int cost) {
    button.setVisible(true);
    button.setEnabled(balance >= cost);
    showText(price_, std::to_string(cost));
    showIfBound(price_, true);
}

void ThemeSelectTableCell::menuUseCallback() {
    screen_->changeTheme(themeId_);
}

void ThemeSelectTableCell::menuGoldBuyCallback() {
    // The balance is read again at the tap, as it may have changed since updateData enabled the
    // button. The currency not used is passed as 0.
    if (scene_->getMoney() >= goldCost_) screen_->buyTheme(goldCost_, 0, themeId_, this, pageIndex_);
}

void ThemeSelectTableCell::menuDiamondBuyCallback() {
    if (scene_->getDiamond() >= gemCost_) screen_->buyTheme(0, gemCost_, themeId_, this, pageIndex_);
}

}  // namespace lanehold

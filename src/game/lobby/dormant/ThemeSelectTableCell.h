/*
 * Declares one page of a paged theme picker. A page is made with `create` and set up by
 * `initData`, which alone receives the screen and the scene. When the pager reuses the page for
 * another theme, `updateData` changes the index and theme but not those two pointers, so
 * `initData` must have run first.
 */
#pragma once

#include <string>

#include "engine/ui/TableView.h"

namespace lanehold {

class BitmapLabel;
class CharMapLabel;
class ConfigManager;
class LevelScene;
class MenuItem;
class ResourceManager;
class Sprite;
class ThemeSelectTableLayer;
struct ThemeItem;

/// One page of `ThemeSelectTableLayer`: a theme, and the one button that uses it, buys a copy or marks the limit.
class ThemeSelectTableCell : public TableViewCell {
public:
    static ThemeSelectTableCell* create() { return makeAutoreleased<ThemeSelectTableCell>(); }

    void initData(int index, ConfigManager* config, ResourceManager* resources, Size pageSize,
                  ThemeSelectTableLayer* screen, const std::string& themeId, LevelScene* scene);
    /// A theme without a row gives a page without texts.
    void updateData(int index, ConfigManager* config, ResourceManager* resources, Size pageSize,
                    const std::string& themeId);
    // The counts and prices come in as plain numbers, so the choice of button depends on these
    // arguments and not on a lookup by the caller's theme id.
    void setIconState(int gold, int goldCost, int gems, int gemCost, int owned, int limit, int inUse, bool current);

    void menuUseCallback();
    // Pressing the limit button changes nothing.
    void menuMaxCallback() {}
    void menuGoldBuyCallback();
    void menuDiamondBuyCallback();

private:
    void buildButtons(Size pageSize);
    void showTheme(const ThemeItem& theme, ResourceManager& resources);
    // Serves gold and gems alike: the caller passes the button with the balance and cost in that
    // button's currency.
    void offerPurchase(MenuItem& button, int balance, int cost);

    ThemeSelectTableLayer* screen_ = nullptr;
    LevelScene* scene_ = nullptr;
    int pageIndex_ = 0;
    std::string themeId_;
    int goldCost_ = 0;
    int gemCost_ = 0;

    Sprite* preview_ = nullptr;
    Sprite* currentMark_ = nullptr;
    BitmapLabel* name_ = nullptr;
    BitmapLabel* effect_ = nullptr;
    BitmapLabel* remaining_ = nullptr;
    CharMapLabel* price_ = nullptr;
    MenuItem* maxButton_ = nullptr;
    MenuItem* useButton_ = nullptr;
    MenuItem* goldButton_ = nullptr;
    MenuItem* gemButton_ = nullptr;
};

}  // namespace lanehold

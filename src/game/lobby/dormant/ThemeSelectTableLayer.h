#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "game/battle/dormant/LevelLayer.h"

namespace lanehold {

class BitmapLabel;
class ConfigManager;
class LevelScene;
class ResourceManager;
class ThemeSelectTableCell;

/// A pager of the floor themes, the one in use first, over the balances of gold and gems. It is built in code, and its
/// opener sets the balances and the theme in use.
class ThemeSelectTableLayer : public ColorLayer, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr Size kPageSize{819, 463};

    static ThemeSelectTableLayer* create() { return makeAutoreleased<ThemeSelectTableLayer>(); }
    ThemeSelectTableLayer();

    /// Builds the screen, hidden.
    void initData(ConfigManager* config, ResourceManager* resources, LevelScene* scene, LevelLayer* levelLayer);
    /// Puts `current` before the other themes.
    void reloadTable(const std::string& current);
    bool isCurFloorTheme(const std::string& id) const { return !themes_.empty() && themes_.front() == id; }
    /// Kept for the opener; the screen never calls it.
    void setCallbackFunc(std::function<void()> callback) { callback_ = std::move(callback); }

    void setGoldNum(int gold);
    void setPlayerGoldNum(int gold) { setGoldNum(gold); }
    void setDiamondNum(int gems);
    void setPlayerdiamondNum(int gems) { setDiamondNum(gems); }

    /// Takes no gems, since the profile keeps no count of what they would buy.
    void buyTheme(int gold, int gems, const std::string& id, ThemeSelectTableCell* cell, int index);
    void changeTheme(const std::string& id);
    void menuCloseCallback();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    int numberOfCells(TableView&) override { return static_cast<int>(themes_.size()); }
    Size cellSizeForIndex(TableView&, int) override { return kPageSize; }
    TableViewCell* cellForIndex(TableView& table, int index) override;
    void cellTouched(TableView& table, TableViewCell& cell) override;

private:
    void buildFrame();
    BitmapLabel* addBalance(const char* panelImage, float shareOfWidth, int zOrder);
    void buildCloseButton();
    void buildPager();
    void appendThemesExcept(const std::string& id);
    bool isInside(const Touch& touch) const;

    ConfigManager* config_ = nullptr;
    ResourceManager* resources_ = nullptr;
    LevelScene* scene_ = nullptr;
    LevelLayer* levelLayer_ = nullptr;
    std::function<void()> callback_;

    std::vector<std::string> themes_;
    std::string currentTheme_;
    int floor_ = 0;

    BitmapLabel* goldLabel_ = nullptr;
    BitmapLabel* gemLabel_ = nullptr;
    TableView* pager_ = nullptr;
};

}  // namespace lanehold

#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TableView.h"
#include "game/shell/UIBase.h"

namespace lanehold {

class BitmapLabel;
class ConfigManager;
class LevelScene;
class MenuItem;
class ResourceManager;
class Sprite;

/// One stage of the level selection, or a slot that pads a chapter to whole pages. A new record is such a slot.
struct SelectLevelData {
    /// Translated.
    std::string name;
    int stars = 0;
    int starTotal = 0;
    int collected = 0;
    int collectable = 0;
    bool passed = false;
    bool locked = true;
    bool real = false;
};

/// The stages of every opened chapter in two rows that scroll sideways as one, a page of six at a time, under a tab
/// and the title of each chapter. A tap on an open stage asks for its difficulty page.
class SelectLevelLayer : public UIBase, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr Size kCellSize{320, 230};
    static constexpr int kChapterTabs = 6;
    static constexpr int kStagesPerPage = 6;

    static SelectLevelLayer* create() { return makeAutoreleased<SelectLevelLayer>(); }

    bool init() override;
    /// Once, after loading. It hides the screen.
    void initData(LevelScene* scene, ResourceManager* resources, ConfigManager* config);
    /// Reads the stages anew from the tables and the profile. It always comes back to chapter 1.
    void initLevelData(int bigLevel);
    /// Leaves the outputs alone for a stage that it does not list.
    void getData(int bigLevel, int smallLevel, int& stars, int& starTotal, int& collected, int& collectable,
                 std::string& name, bool& passed, bool& locked) const;
    /// Which stage cell `index` of a row shows, and whether it is one.
    bool getCellData(int index, int& bigLevel, int& smallLevel, bool upperRow) const;
    /// The chapter under the middle of the view at this offset; `bigLevel` is left alone when there is none.
    void calBigLevel(Vec2 offset, int& bigLevel) const;
    void moveTable(int bigLevel);
    void setMenuState();
    void setMenuBkgState(int bigLevel);
    void setLevelTitle(int bigLevel);

    bool onTouchBegan(const Touch&) override { return isVisible(); }
    void onTouchEnded(const Touch& touch) override;
    bool bindMember(const MemberBinding& member) override;
    LayoutHandler resolveMenuHandler(std::string_view name) override;

    int numberOfCells(TableView&) override { return columnsPerRow_; }
    Size cellSizeForIndex(TableView&, int) override { return kCellSize; }
    TableViewCell* cellForIndex(TableView& table, int index) override;
    void cellTouched(TableView& table, TableViewCell& cell) override;
    void tableScrolled(TableView& table) override;

private:
    static constexpr int kColumnsPerPage = 3;

    /// The chapter whose pages hold `page`, counted from 1 over all chapters, and its first page.
    bool findChapterOfPage(int page, int& bigLevel, int& firstPage) const;
    SelectLevelData readStage(int bigLevel, int smallLevel) const;
    void snapToPage(TableView& row);

    void onCloseItemUp();
    void onLevel1() { moveTable(1); }
    void onLevel2() { moveTable(2); }
    void onLevel3() { moveTable(3); }
    void onLevel4() { moveTable(4); }
    void onLevel5() { moveTable(5); }
    void onLevel6() { moveTable(6); }

    Sprite* background_ = nullptr;
    std::array<Sprite*, kChapterTabs> plainTabLooks_{};
    std::array<Sprite*, kChapterTabs> chosenTabLooks_{};
    std::array<MenuItem*, kChapterTabs> tabs_{};
    BitmapLabel* titleLabel_ = nullptr;

    LevelScene* scene_ = nullptr;
    ResourceManager* resources_ = nullptr;
    ConfigManager* config_ = nullptr;

    /// The stage that shows the attack mark.
    int markedBigLevel_ = 1;
    int markedSmallLevel_ = 1;
    int columnsPerRow_ = kColumnsPerPage;
    /// The upper row, then the lower one.
    std::array<TableView*, 2> rows_{};
    /// By chapter; each list is padded to whole pages.
    std::map<int, std::vector<SelectLevelData>> stages_;
    std::map<int, std::string> chapterTitles_;
    int pageCount_ = 0;
    int currentBigLevel_ = 1;
};

}  // namespace lanehold

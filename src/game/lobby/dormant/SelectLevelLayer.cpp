/*
 * Lays the stages of the chapters out in two sideways-scrolling rows and keeps the rows, the
 * chapter tabs and the title in step. initData builds the rows and has to run first; initLevelData
 * then fills stages_ and chapterTitles_, which the cells, tabs and title read. Pages are counted
 * from 1 across chapters, and findChapterOfPage turns a page back into a chapter for both the cell
 * lookup and the scrolling. tableScrolled moves the other row along and refreshes
 * currentBigLevel_, so snapToPage and moveTable push one row only.
 */
#include "game/lobby/dormant/SelectLevelLayer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "game/battle/LevelScene.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/Lookup.h"
#include "game/lobby/dormant/SelectLevelCell.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/BoundNodes.h"

namespace lanehold {
namespace {

constexpr int kUpperRowZOrder = 10;
// Stands in for the title of a chapter that chapterTitles_ does not hold.
constexpr const char* kNoTitle = "error";

/// Scrolling at this many points a second brings a row onto a page, or jumps it to a chapter.
constexpr float kSnapSpeed = 2000;
constexpr int kJumpSpeed = 12000;
/// A row left further into a page than this goes on to the next one.
constexpr int kPastHalfPage = -479;
/// Rows whose lengths differ by more do not follow each other.
constexpr float kRowLengthSlack = 10;
/// The middle of the view, in cells from the offset, plus one.
constexpr float kMiddleCells = 2.5f;

/// How deep the rows' notifications are nested: each row that follows the other notifies once more.
int scrollDepth = 0;
constexpr int kMaxScrollDepth = 2;

// Exact only for a list already padded to whole pages; an unpadded list of 8 would count as 1
// page.
int pagesOf(const std::vector<SelectLevelData>& stages) {
    return static_cast<int>(stages.size()) / SelectLevelLayer::kStagesPerPage;
}

std::string numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

}  // namespace

bool SelectLevelLayer::init() {
    setTouchEnabled(true);
    return UIBase::init();
}

bool SelectLevelLayer::bindMember(const MemberBinding& member) {
    if (member.to("bkg", background_) || member.to("bigLevelLabel", titleLabel_)) return true;
    // Tabs are numbered from 1 in the layout and from 0 in the arrays, so "norBkg1" lands in slot
    // 0.
    for (int tab = 1; tab <= kChapterTabs; ++tab) {
        const auto slot = static_cast<std::size_t>(tab - 1);
        if (member.to(numbered("norBkg", tab), plainTabLooks_[slot]) ||
            member.to(numbered("selBkg", tab), chosenTabLooks_[slot]) || member.to(numbered("item", tab), tabs_[slot]))
            return true;
    }
    return false;
}

LayoutHandler SelectLevelLayer::resolveMenuHandler(std::string_view name) {
    return exactHandlers(name, {{"onCloseItemUp", &SelectLevelLayer::onCloseItemUp},
                                {"onLevel1", &SelectLevelLayer::onLevel1},
                                {"onLevel2", &SelectLevelLayer::onLevel2},
                                {"onLevel3", &SelectLevelLayer::onLevel3},
                                {"onLevel4", &SelectLevelLayer::onLevel4},
                                {"onLevel5", &SelectLevelLayer::onLevel5},
                                {"onLevel6", &SelectLevelLayer::onLevel6}});
}

void SelectLevelLayer::initData(LevelScene* scene, ResourceManager* resources, ConfigManager* config) {
    scene_ = scene;
    resources_ = resources;
    config_ = config;
    // The rows are placed from the content size, so this has to come before they are built.
    if (background_) setContentSize(background_->getContentSize());

    // The rows meet at the middle of the background. They pass their touches on, so that the screen can bring
    // them onto a page when the finger lifts.
    const Size size = getContentSize();
    const Size rowSize{kColumnsPerPage * kCellSize.width, kCellSize.height};
    // On a background of 1000 by 640, rows of 960 by 230 start at x 20, the upper one at y 320 and
    // the lower one at y 90.
    Vec2 origin{(size.width - rowSize.width) / 2, size.height / 2};
    int zOrder = kUpperRowZOrder;
    for (TableView*& row : rows_) {
        row = TableView::create(*this, rowSize, ScrollDirection::Horizontal);
        row->setTouchPriority(kScreenTouchPriority, false);
        row->setPosition(origin);
        row->setDelegate(this);
        addChild(row, zOrder++);
        // The slot in rows_ is already filled here, which cellForIndex relies on to tell the upper
        // row from the lower. Until initLevelData has run, stages_ is empty and the cells come out
        // blank.
        row->reloadData();
        origin.y -= rowSize.height;
    }
    setVisible(false);
}

void SelectLevelLayer::onCloseItemUp() {
    setVisible(false);
    scene_->setStartLayerShow(true);
}

// The stages

void SelectLevelLayer::initLevelData(int /*bigLevel*/) {
    markedBigLevel_ = 1;
    markedSmallLevel_ = 1;
    stages_.clear();
    chapterTitles_.clear();
    pageCount_ = 0;

    const int chapters = static_cast<int>(scene_->getPlayerInfo()->playerGameProgress.size());
    // Chapters are numbered from 1 without gaps, one for each progress entry of the profile;
    // findChapterOfPage and setMenuState count on that.
    for (int bigLevel = 1; bigLevel <= chapters; ++bigLevel) {
        std::vector<SelectLevelData> stages;
        for (int smallLevel = 1; smallLevel <= config_->getSmallLevelNum(bigLevel); ++smallLevel) {
            stages.push_back(readStage(bigLevel, smallLevel));
        }
        // Rounded up before the padding: 8 stages make (8 + 5) / 6 = 2 pages, and the loop below
        // adds 4 blank slots to reach 12. A chapter without stages adds no page.
        pageCount_ += (static_cast<int>(stages.size()) + kStagesPerPage - 1) / kStagesPerPage;
        while (stages.size() % kStagesPerPage != 0) stages.emplace_back();
        stages_[bigLevel] = std::move(stages);

        std::string titleKey;
        config_->getBigLevelTitle(bigLevel, titleKey);
        chapterTitles_[bigLevel] = scene_->localString(titleKey);
    }

    setMenuState();
    // numberOfCells returns this, so it has to be set before the rows reload. Three pages give 9
    // columns in each row.
    columnsPerRow_ = kColumnsPerPage * pageCount_;
    for (TableView* row : rows_) row->reloadData();
    setMenuBkgState(1);
    setLevelTitle(1);
    currentBigLevel_ = 1;
}

SelectLevelData SelectLevelLayer::readStage(int bigLevel, int smallLevel) const {
    const PlayerInfo* profile = scene_->getPlayerInfo();
    SelectLevelData stage;
    const LevelAttributeConfig* chapter = config_->getLevelAttributeCfg(bigLevel);
    // The title comes from the easy row alone; a missing chapter or row leaves the name empty.
    if (const auto* easy = chapter ? chapter->getLevelAttributeItem(smallLevel, LD_Easy) : nullptr)
        stage.name = scene_->localString(easy->smallLevelTitle);
    stage.stars = profile->getLevelStarNum(bigLevel, smallLevel);
    stage.starTotal = config_->getLevelStarNum(bigLevel, smallLevel);
    stage.collected = profile->getLevelCollectionNum(bigLevel, smallLevel);
    stage.collectable = config_->getLevelCollectionNum(bigLevel, smallLevel);
    // Both counts must be full: 3 of 3 stars with 1 of 2 collected is not passed. A total of zero
    // is met from the start.
    stage.passed = stage.stars >= stage.starTotal && stage.collected >= stage.collectable;
    stage.locked = profile->isLockSmallLevel(bigLevel, smallLevel);
    stage.real = true;
    return stage;
}

void SelectLevelLayer::getData(int bigLevel, int smallLevel, int& stars, int& starTotal, int& collected,
                               int& collectable, std::string& name, bool& passed, bool& locked) const {
    const std::vector<SelectLevelData>* stages = findValue(stages_, bigLevel);
    // Stages count from 1. The blank slots that pad a chapter lie within the range, so they are
    // returned too, as locked and nameless.
    if (!stages || smallLevel < 1 || smallLevel > static_cast<int>(stages->size())) return;
    const SelectLevelData& stage = (*stages)[static_cast<std::size_t>(smallLevel - 1)];
    stars = stage.stars;
    starTotal = stage.starTotal;
    collected = stage.collected;
    collectable = stage.collectable;
    name = stage.name;
    passed = stage.passed;
    locked = stage.locked;
}

// Walks the chapters while firstPage runs ahead by the pages of each. With chapters of 12 and 6
// stages, page 3 lies beyond pages 1 and 2 and gives chapter 2 with firstPage 3. When no chapter
// holds the page, bigLevel is untouched and firstPage ends one past the last page.
bool SelectLevelLayer::findChapterOfPage(int page, int& bigLevel, int& firstPage) const {
    firstPage = 1;
    for (int chapter = 1; chapter <= static_cast<int>(stages_.size()); ++chapter) {
        const std::vector<SelectLevelData>* stages = findValue(stages_, chapter);
        if (!stages) continue;
        if (page >= firstPage && page < firstPage + pagesOf(*stages)) {
            bigLevel = chapter;
            return true;
        }
        firstPage += pagesOf(*stages);
    }
    return false;
}

// A page is three columns: its first three stages above, the next three below.
bool SelectLevelLayer::getCellData(int index, int& bigLevel, int& smallLevel, bool upperRow) const {
    int firstPage = 0;
    if (!findChapterOfPage((index + kColumnsPerPage) / kColumnsPerPage, bigLevel, firstPage)) return false;
    // The column within the chapter, from 1. In a chapter that starts on page 3, index 7 gives 7 +
    // 1 + 3 - 9 = 2, so the upper cell is stage 2 and the lower one stage 5. Index 9, on its
    // second page, gives column 4 and stages 7 and 10.
    const int column = index + 1 + kColumnsPerPage - kColumnsPerPage * firstPage;
    smallLevel = kColumnsPerPage * ((column - 1) / kColumnsPerPage) + column + (upperRow ? 0 : kColumnsPerPage);
    const std::vector<SelectLevelData>& stages = stages_.at(bigLevel);
    return smallLevel <= static_cast<int>(stages.size()) && stages[static_cast<std::size_t>(smallLevel - 1)].real;
}

// The rows

TableViewCell* SelectLevelLayer::cellForIndex(TableView& table, int index) {
    int bigLevel = 0;
    int smallLevel = 0;
    const bool real = getCellData(index, bigLevel, smallLevel, &table == rows_.front());
    auto* cell = static_cast<SelectLevelCell*>(table.dequeueCell());
    if (cell) {
        if (real) {
            cell->updateData(index, config_, resources_, kCellSize, bigLevel, smallLevel);
        } else {
            cell->updateDataEmpty();
        }
    } else {
        cell = SelectLevelCell::create();
        const auto build = real ? &SelectLevelCell::initData : &SelectLevelCell::initEmptydata;
        (cell->*build)(index, config_, resources_, kCellSize, this, scene_, bigLevel, smallLevel);
    }
    // Set for reused and new cells alike, because a reused cell may still carry the mark of the
    // stage it showed before.
    cell->setBattleState(real && bigLevel == markedBigLevel_ && smallLevel == markedSmallLevel_);
    return cell;
}

void SelectLevelLayer::cellTouched(TableView&, TableViewCell& cell) {
    const auto& stage = static_cast<const SelectLevelCell&>(cell);
    if (!isVisible() || !stage.isVisible() || stage.isLock()) return;
    scene_->setSelectDifficultyLayerShow(stage.getBigLevel(), stage.getSmallLevel());
}

void SelectLevelLayer::onTouchEnded(const Touch& touch) {
    // Both rows stop first, so that leftover motion does not pull against the snap. Only the row
    // under the finger is snapped.
    for (TableView* row : rows_) row->stopScrolling();
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    for (TableView* row : rows_) {
        if (row->boundingBox().contains(point)) return snapToPage(*row);
    }
}

// A row settles on the nearer page boundary, never past the last page.
void SelectLevelLayer::snapToPage(TableView& row) {
    const float pageWidth = winSize().width;
    const auto x = static_cast<int>(row.getContentOffset().x);
    const bool last = static_cast<float>(x) <= -(static_cast<float>(pageCount_ - 1) * pageWidth + pageWidth / 2);
    // Offsets grow negative as the row moves on, and % keeps the sign. In a view 960 wide, x =
    // -500 is past half, so the shift is 460 and the row goes on to -960 in 0.23 seconds; x = -400
    // shifts by -400, back to 0. Past the middle of the last page the row falls back instead of
    // going on.
    const int rest = x % static_cast<int>(pageWidth);
    const float shift = rest < kPastHalfPage && !last ? pageWidth + static_cast<float>(rest) : static_cast<float>(rest);
    row.setContentOffsetInDuration(row.getContentOffset() - Vec2{shift, 0}, std::abs(shift) / kSnapSpeed);
}

void SelectLevelLayer::tableScrolled(TableView& table) {
    TableView* upper = rows_.front();
    TableView* lower = rows_.back();
    if (scrollDepth >= kMaxScrollDepth || !upper || !lower) return;
    ++scrollDepth;
    // The chapter is read from the lower row. When the upper one has moved, this reading still
    // sees the old offset; the lower row's own notification, nested in setContentOffset below,
    // reads the new one, and the title is set after it.
    calBigLevel(lower->getContentOffset(), currentBigLevel_);
    setMenuBkgState(currentBigLevel_);
    TableView& follower = &table == lower ? *upper : *lower;
    if (std::abs(upper->getScrolledSize().width - lower->getScrolledSize().width) <= kRowLengthSlack)
        follower.setContentOffset(table.getContentOffset());
    setLevelTitle(currentBigLevel_);
    --scrollDepth;
}

// A row at its start, or pulled beyond it, shows the first page: ignoring it would keep a later chapter's title
// over chapter 1.
void SelectLevelLayer::calBigLevel(Vec2 offset, int& bigLevel) const {
    offset.x = std::min(offset.x, 0.0f);
    const int cellWidth = static_cast<int>(kCellSize.width);
    // At offset 0 this is 800 / 320 - 1 = 1, the middle column of page 1. At -480, half a page on,
    // it is 1280 / 320 - 1 = 3, the first column of page 2, so the chapter changes at the halfway
    // point.
    const int column = static_cast<int>(-offset.x + kMiddleCells * kCellSize.width) / cellWidth - 1;
    int firstPage = 0;
    findChapterOfPage((column + kColumnsPerPage) / kColumnsPerPage, bigLevel, firstPage);
}

// The chapters

void SelectLevelLayer::setMenuState() {
    for (int tab = 1; tab <= kChapterTabs; ++tab) {
        // With two chapters, tabs 1 and 2 are enabled and 3 to 6 are not.
        if (MenuItem* item = tabs_[static_cast<std::size_t>(tab - 1)])
            item->setEnabled(static_cast<int>(stages_.size()) > tab - 1);
    }
}

void SelectLevelLayer::setMenuBkgState(int bigLevel) {
    for (int tab = 1; tab <= kChapterTabs; ++tab) {
        const auto slot = static_cast<std::size_t>(tab - 1);
        showIfBound(plainTabLooks_[slot], tab != bigLevel);
        showIfBound(chosenTabLooks_[slot], tab == bigLevel);
    }
}

void SelectLevelLayer::setLevelTitle(int bigLevel) {
    const std::string* title = findValue(chapterTitles_, bigLevel);
    showText(titleLabel_, title ? *title : kNoTitle);
}

void SelectLevelLayer::moveTable(int bigLevel) {
    if (bigLevel == currentBigLevel_) return;
    for (TableView* row : rows_) row->stopScrolling();
    float start = 0;
    // Adds up the width of the chapters in front: after chapters of 2 pages and 1 page, chapter 3
    // starts at 3 * 3 * 320 = 2880 points, which is offset -2880.
    for (int chapter = 1; chapter < bigLevel; ++chapter) {
        if (const std::vector<SelectLevelData>* stages = findValue(stages_, chapter))
            start += static_cast<float>(pagesOf(*stages) * kColumnsPerPage) * kCellSize.width;
    }
    TableView& upper = *rows_.front();
    // In whole seconds, so a jump shorter than the speed takes none.
    const int seconds = std::abs(static_cast<int>(upper.getContentOffset().x + start)) / kJumpSpeed;
    // The lower row, the tabs, the title and currentBigLevel_ are not touched here; they follow
    // through tableScrolled.
    upper.setContentOffsetInDuration({-start, 0}, static_cast<float>(seconds));
}

}  // namespace lanehold

/*
 * Exercises a scrolling table through offsets, touches and rendering. The fixture is at once the
 * table's data source and its delegate: it hands out cells, counts how many it had to make and
 * records touches and scroll calls. It is a template over its base, so the same table serves both
 * logic and pixel tests. Content is laid out with y upwards and cell 0 on top, so with ten cells
 * of 100 in a view of 300 the first cells show at offset -700.
 */
#include "engine/ui/TableView.h"
#include "support/EngineTest.h"

namespace lanehold {
namespace {

using Indices = std::vector<int>;

/// A table at (100, 100) that shows three of its green 100 x 100 cells.
template <class Base>
class WithTable : public Base, public TableViewDataSource, public TableViewDelegate {
protected:
    TableView* open(ScrollDirection direction) {
        const Size size = direction == ScrollDirection::Vertical ? Size{100, 300} : Size{300, 100};
        table = TableView::create(*this, size, direction);
        table->setDelegate(this);
        table->setPosition(100, 100);
        return this->add(table);
    }

    Indices shown() const {
        Indices indices;
        // The range goes one step past both ends, so a cell wrongly handed out for -1 or `count`
        // would show up in the result.
        for (int index = -1; index <= count; ++index) {
            if (table->cellAtIndex(index)) indices.push_back(index);
        }
        return indices;
    }

    int numberOfCells(TableView&) override { return count; }
    Size cellSizeForIndex(TableView&, int) override { return {100, 100}; }
    TableViewCell* cellForIndex(TableView& asking, int) override {
        // A recycled cell is taken before a new one is made, so `made` counts the creations alone.
        if (TableViewCell* spare = asking.dequeueCell()) return spare;
        ++made;
        TableViewCell* cell = TableViewCell::create();
        cell->addChild(ColorLayer::create(withOpacity(kGreen, kOpaque), {100, 100}));
        return cell;
    }
    void cellTouched(TableView&, TableViewCell& cell) override {
        // The index is recorded before the callback, which may reload or remove the table and with
        // it the cell.
        touched.push_back(cell.getIndex());
        if (onTouched) onTouched();
    }
    void tableScrolled(TableView&) override { ++scrolls; }

    TableView* table = nullptr;
    int count = 10;
    int made = 0;
    int scrolls = 0;
    Indices touched;
    std::function<void()> onTouched;
};

using Tables = WithTable<EngineTest>;
using TablePixels = WithTable<PixelTest>;

TEST_F(Tables, TheOffsetIsTheContainersPositionAndIsNotClamped) {
    open(ScrollDirection::Vertical);
    EXPECT_EQ(table->getContentOffset(), (Vec2{0, -700}));
    EXPECT_TRUE(isNear(table->cellAtIndex(0)->convertToWorldSpace({}), {100, 300}));

    // The view shows content from -y to -y + 300. At -650 that is 650 to 950, which cuts cells 0
    // and 3 in half; at -700 cell 3 merely touches the edge and is not shown.
    for (const auto& [y, cells] : {std::pair{-700.0f, Indices{0, 1, 2}},
                                   {-650.0f, {0, 1, 2, 3}},
                                   {0.0f, {7, 8, 9}},
                                   {250.0f, {9}},
                                   {900.0f, {}},
                                   {-950.0f, {0}},
                                   {-2000.0f, {}}}) {
        scrolls = 0;
        table->setContentOffset({0, y});
        EXPECT_EQ(scrolls, 1);
        run(0.1f);
        EXPECT_EQ(table->getContentOffset().y, y);
        EXPECT_EQ(shown(), cells) << y;
    }
    // Four is the largest number visible at once in the list above.
    EXPECT_EQ(made, 4) << "cells are recycled";

    // After a reload the offset is 300 - 100 * count, so that content shorter than the view also
    // hangs from its top: two cells give 100.
    for (const auto& [cells, top] : {std::pair{10, -700.0f}, {2, 100.0f}, {0, 300.0f}}) {
        count = cells;
        table->reloadData();
        EXPECT_EQ(table->getContentOffset().y, top);
    }
}

TEST_F(Tables, ADragIsNotATapButAShakyTapIs) {
    open(ScrollDirection::Horizontal)->setContentOffset({-250, 0});
    // The tap is 60 into the view, which at offset -250 is 310 in the content: cell 3. The small
    // drag starts at 410 and counts as a tap on cell 4. 450 lies outside the view.
    tap({160, 150});
    drag({260, 150}, {263, 152}, 0.1f);
    tap({450, 150});
    EXPECT_EQ(table->getContentOffset().x, -250);
    drag({260, 150}, {230, 150}, 0.1f);
    EXPECT_EQ(touched, (Indices{3, 4}));
}

TEST_F(Tables, TouchesAreRefusedWhenHiddenOrSwitchedOff) {
    open(ScrollDirection::Vertical);
    scene().setVisible(false);
    tap({150, 350});
    scene().setVisible(true);
    table->setTouchEnabled(false);
    tap({150, 350});
    table->setTouchEnabled(true);
    tap({150, 150});
    // The last tap is 50 above the view's bottom, at 750 in the content, where cell 2 lies. The
    // two refused taps left no entry.
    EXPECT_EQ(touched, Indices{2});
}

TEST_F(Tables, AFlickGlidesOnAndAnOverdragSpringsBack) {
    open(ScrollDirection::Horizontal);
    drag({350, 150}, {250, 150}, 0.1f);
    run(3);
    // The finger moved 100, so anything beyond that comes from the glide.
    EXPECT_LT(table->getContentOffset().x, -200);
    scrolls = 0;
    run(1);
    EXPECT_EQ(scrolls, 0) << "it comes to rest";

    table->reloadData();
    press({350, 150});
    moveTo({250, 180});
    // Holding still before the release uses up the throw, so the offset stays at the 100 the
    // finger moved. The 30 points upwards have no effect on a horizontal table.
    run(0.5f);
    release({250, 180});
    run(1);
    EXPECT_TRUE(isNear(table->getContentOffset(), {-100, 0}, 0.5f)) << "a finger that has stopped throws nothing";

    drag({110, 150}, {390, 150}, 0.2f);
    EXPECT_GT(table->getContentOffset().x, 0);
    run(1);
    // Once the spring has ended, the offset is exactly at the edge and not merely near it.
    EXPECT_EQ(table->getContentOffset(), Vec2{});
}

TEST_F(Tables, AnOffsetIsAnimatedOverItsTime) {
    open(ScrollDirection::Horizontal)->setContentOffsetInDuration({-600, 0}, 1);
    run(0.5f);
    EXPECT_TRUE(isNear(table->getContentOffset(), {-300, 0}));
    run(0.6f);
    EXPECT_EQ(shown(), (Indices{6, 7, 8}));
    table->setContentOffsetInDuration({-100, 0}, 0);
    // A duration of zero takes effect within the call, with no step run in between.
    EXPECT_EQ(shown(), (Indices{1, 2, 3}));
}

TEST_F(Tables, ATapMayReloadOrDestroyTheTable) {
    open(ScrollDirection::Vertical)->setContentOffset({0, -200});
    onTouched = [this] {
        const Vec2 offset = table->getContentOffset();
        table->reloadData();
        // The reload moves the table back to its top, so the offset has to be read before it and
        // set again after it.
        table->setContentOffset(offset);
    };
    tap({150, 350});
    run(0.5f);
    EXPECT_EQ(shown(), (Indices{5, 6, 7}));

    // The table removes itself from inside its own touch handling. The check after the tap
    // therefore reads the fixture's list and not the table.
    onTouched = [this] { table->removeFromParent(); };
    tap({150, 250});
    EXPECT_EQ(touched, (Indices{5, 6}));
}

TEST_F(TablePixels, CellsAreCutOffAtTheViewsEdges) {
    open(ScrollDirection::Vertical)->setContentOffset({0, -650});
    render();
    // Cells 0 and 3 reach 50 points past the view, which spans y 100 to 400. Without clipping, the
    // samples at 97 and 403 would be green.
    for (auto [y, color] : {std::pair{97.0f, kBlack}, {103.0f, kGreen}, {397.0f, kGreen}, {403.0f, kBlack}})
        EXPECT_TRUE(shows({150, y}, color));
}

}  // namespace
}  // namespace lanehold

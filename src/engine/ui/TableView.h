#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace lanehold {

class TableView;

/// One entry of a table, placed by its bottom-left.
class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    static TableViewCell* create() { return makeAutoreleased<TableViewCell>(); }

    /// `kNoIndex` while the cell is not in a table.
    int getIndex() const { return index_; }

private:
    friend class TableView;

    int index_ = kNoIndex;
};

/// Supplies a table's cells.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCells(TableView& table) = 0;
    virtual Size cellSizeForIndex(TableView& table, int index) = 0;
    /// A cell from `TableView::dequeueCell` or a new one; null leaves a gap.
    virtual TableViewCell* cellForIndex(TableView& table, int index) = 0;
};

/// Hears what happens to a table. It may reload or scroll the table from any of these.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    /// A tap; a drag is not one.
    virtual void cellTouched(TableView&, TableViewCell&) {}
    virtual void cellHighlighted(TableView&, TableViewCell&) {}
    virtual void cellUnhighlighted(TableView&, TableViewCell&) {}
    /// Every setting of the offset, before that returns.
    virtual void tableScrolled(TableView&) {}
};

/// A scrolling list, left to right or top to bottom, that holds only the cells in view.
class TableView : public ScrollView {
public:
    /// Neither the source nor the delegate is held. The source is first asked by `reloadData`, or else when the table
    /// enters the running scene.
    static TableView* create(TableViewDataSource& source, Size viewSize, ScrollDirection direction) {
        return makeAutoreleased<TableView>(source, viewSize, direction);
    }
    TableView(TableViewDataSource& source, Size viewSize, ScrollDirection direction);

    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }

    /// Asks the source for everything again and returns to the first cell.
    void reloadData();
    /// Null for a cell that is out of view.
    TableViewCell* cellAtIndex(int index) const;
    /// A cell that has left the view, to be filled anew; null when there is none.
    TableViewCell* dequeueCell();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onEnter() override;

protected:
    void onScrolled() override;

private:
    bool isVertical() const { return getDirection() == ScrollDirection::Vertical; }
    float distanceIntoList(Vec2 containerPoint) const;
    /// -1 before the first cell, and the number of cells after the last.
    int indexAtDistance(float distance) const;
    void measureCells();
    void showCell(int index);
    void recycleCellsOutside(int first, int last);
    ObjRef<TableViewCell> unhighlight();

    TableViewDataSource& source_;
    TableViewDelegate* delegate_ = nullptr;
    /// How far from the list's start each cell begins, and then where the last one ends.
    std::vector<float> cellEdges_{0.0f};
    std::map<int, ObjRef<TableViewCell>> shownCells_;
    std::vector<ObjRef<TableViewCell>> spareCells_;
    ObjRef<TableViewCell> highlighted_;
    bool loaded_ = false;
};

}  // namespace lanehold

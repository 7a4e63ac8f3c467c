/*
 * Keeps a long list on screen with cells for just the visible part. measureCells adds the source's
 * sizes up into edges, and onScrolled searches those edges for the visible range, recycles the
 * cells outside it and asks the source for the missing ones. A touch sets highlighted_, which
 * leads to cellTouched unless a drag, a cancel or recycling clears it first. The edges have to be
 * measured before the offset is set, the order reloadData follows.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <utility>

namespace lanehold {

TableView::TableView(TableViewDataSource& source, Size viewSize, ScrollDirection direction)
    : ScrollView(viewSize, direction), source_(source) {}

void TableView::onEnter() {
    ScrollView::onEnter();
    if (!loaded_) reloadData();
}

void TableView::reloadData() {
    loaded_ = true;
    stopScrolling();
    // The range from 0 to -1 is empty, so every shown cell becomes a spare before the edges
    // change.
    recycleCellsOutside(0, -1);
    measureCells();
    // Setting the offset runs onScrolled, which fills the view with cells again.
    setContentOffset(startOffset());
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = shownCells_.find(index);
    return found == shownCells_.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::dequeueCell() {
    if (spareCells_.empty()) return nullptr;
    TableViewCell* cell = spareCells_.back();
    // The extra reference passes to the autorelease pool, so the cell outlives pop_back even if
    // the list held the last one.
    cell->retain();
    cell->autorelease();
    spareCells_.pop_back();
    return cell;
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    const float distance = distanceIntoList(getContainer()->convertToNodeSpace(touch.getLocation()));
    highlighted_ = cellAtIndex(indexAtDistance(distance));
    // The local reference keeps the cell alive if the delegate reloads the table during the call.
    if (const ObjRef<TableViewCell> cell = highlighted_; cell && delegate_) delegate_->cellHighlighted(*this, *cell);
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (isDragging()) unhighlight();
}

void TableView::onTouchEnded(const Touch& touch) {
    // Members are still used after the callbacks below, which may drop the last other reference to
    // the table.
    const ObjRef<TableView> keepAlive = this;
    ScrollView::onTouchEnded(touch);
    const ObjRef<TableViewCell> cell = unhighlight();
    if (cell && cell->getIndex() != TableViewCell::kNoIndex && delegate_) delegate_->cellTouched(*this, *cell);
}

void TableView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    unhighlight();
}

void TableView::onScrolled() {
    const Vec2 topLeft = Vec2{0, getViewSize().height} - getContentOffset();
    const float start = distanceIntoList(topLeft);
    const float end = start + (isVertical() ? getViewSize().height : getViewSize().width);
    const int first = std::max(indexAtDistance(start), 0);
    // A cell that only touches the far edge is out of view.
    const auto beyond = std::lower_bound(cellEdges_.begin(), cellEdges_.end() - 1, end);
    // With edges 0, 50, 100, 150 and a view from 50 to 100, first and last are both 1. The search
    // leaves out the final edge, so last cannot pass the last cell, and an empty list gives -1.
    const int last = static_cast<int>(beyond - cellEdges_.begin()) - 1;

    // Recycling comes first so that the source can dequeue these cells for the entries shown next.
    recycleCellsOutside(first, last);
    for (int index = first; index <= last; ++index) {
        if (!cellAtIndex(index)) showCell(index);
    }
    if (delegate_) delegate_->tableScrolled(*this);
}

float TableView::distanceIntoList(Vec2 containerPoint) const {
    // Container y grows upwards while a vertical list runs down, so its distance is taken from the
    // top.
    return isVertical() ? getScrolledSize().height - containerPoint.y : containerPoint.x;
}

int TableView::indexAtDistance(float distance) const {
    return static_cast<int>(std::ranges::upper_bound(cellEdges_, distance) - cellEdges_.begin()) - 1;
}

void TableView::measureCells() {
    cellEdges_ = {0.0f};
    const int count = source_.numberOfCells(*this);
    for (int index = 0; index < count; ++index) {
        const Size size = source_.cellSizeForIndex(*this, index);
        // A negative size counts as 0, because the binary searches need edges that never fall.
        cellEdges_.push_back(cellEdges_.back() + std::max(isVertical() ? size.height : size.width, 0.0f));
    }
    const float length = cellEdges_.back();
    setScrolledSize(isVertical() ? Size{getViewSize().width, length} : Size{length, getViewSize().height});
}

void TableView::showCell(int index) {
    const std::size_t spares = spareCells_.size();
    TableViewCell* cell = source_.cellForIndex(*this, index);
    if (!cell) return;
    // A source that never takes a spare would have them pile up.
    if (spareCells_.size() == spares) spareCells_.clear();

    const auto edge = cellEdges_.begin() + index;
    cell->index_ = index;
    cell->setAnchorPoint({});
    // A vertical cell sits at its lower edge: with edges 0, 50, 120, cell 0 gets y = 120 - 50 = 70
    // and cell 1 gets 0.
    cell->setPosition(isVertical() ? Vec2{0, cellEdges_.back() - edge[1]} : Vec2{edge[0], 0});
    shownCells_[index] = cell;
    getContainer()->addChild(cell);
}

void TableView::recycleCellsOutside(int first, int last) {
    std::erase_if(shownCells_, [&](const auto& shown) {
        const auto& [index, cell] = shown;
        if (index >= first && index <= last) return false;
        // Once it shows another entry, the touch on it would tap the wrong one.
        if (cell.get() == highlighted_.get()) highlighted_ = nullptr;
        cell->index_ = TableViewCell::kNoIndex;
        spareCells_.push_back(cell);
        cell->removeFromParent();
        return true;
    });
}

ObjRef<TableViewCell> TableView::unhighlight() {
    // Cleared before the delegate is told, so a nested call finds no highlight to end a second
    // time.
    ObjRef<TableViewCell> cell = std::exchange(highlighted_, nullptr);
    if (cell && delegate_) delegate_->cellUnhighlighted(*this, *cell);
    return cell;
}

}  // namespace lanehold

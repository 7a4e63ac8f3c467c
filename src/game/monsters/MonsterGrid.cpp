/*
 * Files units by x into cells of equal width, so that a range query reads only the cells it
 * touches. Each unit remembers its cell index, which is what removal and updates go by. The lane
 * length must be set before units are added, and a unit that moves has to be updated or queries
 * may miss it.
 */
#include "game/monsters/MonsterGrid.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/Log.h"
#include "game/monsters/Monster.h"

namespace lanehold {
namespace {

constexpr float kCellWidth = 128;
/// Room made at the start, so that a unit walking into a cell that nobody has stood in allocates nothing.
constexpr std::size_t kRoomPerCell = 16;

}  // namespace

void MonsterGrid::init(float laneLength) {
    // One cell more than the whole widths covers the rest: a length of 1000 gives 8 cells. There
    // is always at least one.
    cells_.assign(static_cast<std::size_t>(std::max(laneLength, 0.0f) / kCellWidth) + 1, {});
    // Reserved cell by cell after the assign, since copies of an empty vector need not keep its
    // capacity.
    for (MonsterCell& cell : cells_) cell.reserve(kRoomPerCell);
}

int MonsterGrid::getCellIndex(float x) const {
    // Written as a negation so that a NaN also lands in cell 0. Past the end, the last cell is
    // used, and the limit is applied before the cast so a huge x cannot overflow: x 300 gives cell
    // 2.
    if (!(x > 0)) return 0;
    return static_cast<int>(std::min(x / kCellWidth, static_cast<float>(cells_.size() - 1)));
}

void MonsterGrid::addMonster(Monster* unit) {
    // A unit that is still filed is taken out first, so it never stands in two cells.
    if (!softAssert(unit->getCellIndex() == Monster::kNone, "")) removeMonster(unit);
    const int index = getCellIndex(unit->getPositionX());
    cells_[index].push_back(unit);
    unit->setCellIndex(index);
}

void MonsterGrid::removeMonster(Monster* unit) {
    const int index = unit->getCellIndex();
    // Uses the remembered cell, because the position may have changed since.
    if (index >= 0 && index < std::ssize(cells_)) std::erase(cells_[index], unit);
    unit->setCellIndex(Monster::kNone);
}

void MonsterGrid::updateMonster(Monster* unit, float /*oldX*/) {
    const int index = unit->getCellIndex();
    // A unit that is not filed stays so, and a move within one cell costs nothing more.
    if (index == Monster::kNone || index == getCellIndex(unit->getPositionX())) return;
    removeMonster(unit);
    addMonster(unit);
}

void MonsterGrid::forEachCells(float x1, float x2, MonsterVisitor visit) const {
    const int last = getCellIndex(x2);
    for (int index = getCellIndex(x1); index <= last; ++index) {
        const MonsterCell& cell = cells_[index];
        // The callback must not re-file units: a removal moves the later ones down a place and the
        // next would be passed over. MonsterContainer::collectEnemies serves such sweeps.
        for (std::size_t place = 0; place < cell.size(); ++place) {
            if (place + Monster::kWalkAhead < cell.size()) cell[place + Monster::kWalkAhead]->prefetchForWalk();
            // Border cells also hold units outside the range: 100 to 300 reads cells 0 to 2, and a
            // unit at 50 is left out. With x1 above x2 nothing passes.
            if (const float x = cell[place]->getPositionX(); x1 <= x && x <= x2) visit(cell[place]);
        }
    }
}

}  // namespace lanehold

#pragma once

#include <vector>

#include "engine/base/FunctionRef.h"

namespace lanehold {

class Monster;

using MonsterCell = std::vector<Monster*>;
using MonsterVisitor = FunctionRef<void(Monster*)>;

/// Units of one team, filed by x so that a range query reads a few cells instead of the whole lane.
/// A cell keeps arrival order: ties and hit limits depend on it. The grid does not own the units.
class MonsterGrid {
public:
    /// Empties the grid and sizes it for a lane of that length.
    void init(float laneLength);

    /// The first and the last cell also take everything beyond the lane's ends.
    int getCellIndex(float x) const;

    void addMonster(Monster* unit);
    void removeMonster(Monster* unit);
    /// Re-files a unit that has moved into another cell. A unit that is in no cell stays out.
    void updateMonster(Monster* unit, float oldX);

    /// Visits the units with x in [x1, x2], low cells first. `visit` must not add, remove, move or strike units of
    /// this grid: collect them first.
    void forEachCells(float x1, float x2, MonsterVisitor visit) const;

private:
    std::vector<MonsterCell> cells_{1};
};

}  // namespace lanehold

/*
 * Reads the ways a level can end, by id. Each row may set a time limit, counted goals for both
 * sides, or both, and readGoals settles which goal columns apply.
 */
#include "game/config/GameEndConditionConfig.h"

#include <cstdio>

#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

namespace {

// Takes the raw cell number, so that a kind the enemy cannot use is turned away before it is
// stored. A 3, gathered resources, leaves the enemy at GCT_None.
bool enemyCanCount(int type) {
    return type == GCT_Kills || type == GCT_Buildings || type == GCT_StrongPoints;
}

void readGoals(const TableRow& cells, GameEndCondition& condition) {
    cells.read(condition.strongPointIdxs, "strongPointIdxs");
    if (!condition.strongPointIdxs.empty()) {
        // Sites make the level a race: the first side to fill one wins, whatever else the row says.
        condition.ourCountType = condition.enemyCountType = GCT_StrongPoints;
        condition.ourCountNum = condition.enemyCountNum = 1;
        return;
    }
    if (cells.integer("ourCountType") != GCT_None) {
        cells.read(condition.ourCountType, "ourCountType");
        cells.read(condition.ourCountNum, "ourCountNum");
        cells.read(condition.ourCountTarget, "ourCountTarget");
    }
    if (enemyCanCount(cells.integer("enemyCountType"))) {
        cells.read(condition.enemyCountType, "enemyCountType");
        cells.read(condition.enemyCountNum, "enemyCountNum");
        cells.read(condition.enemyCountTarget, "enemyCountTarget");
    }
}

}  // namespace

void GameEndConditionConfig::loadCfg(const CSVTable& table) {
    forEachRowUntilEmpty(table, "idx", [this](const TableRow& cells) {
        // Has to come before the subscript below, which would itself create the entry.
        if (conditions.contains(cells.text("idx"))) {
            std::printf("\nloading GameEndConditionConfig idx error");
            return;
        }
        GameEndCondition& condition = conditions[cells.text("idx")];
        // The result of running out of time is read only together with a limit; otherwise
        // kNoTimeLimit and true stay.
        if (cells.readIfFilled(condition.remainTime, "remainTime")) cells.read(condition.timeResult, "timeResult");
        if (cells.readIfFilled(condition.beCountEnd, "beCountEnd")) readGoals(cells, condition);
        cells.read(condition.winCondition, "winCondition");
    });
}

// Points into the map, whose entries do not move when others are added.
const GameEndCondition* GameEndConditionConfig::getCondition(const std::string& idx) const {
    return findValue(conditions, idx);
}

}  // namespace lanehold

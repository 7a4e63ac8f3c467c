/*
 * Loads unlock conditions from a CSV table into a map by id and looks them up there. The type of a
 * row decides how its remaining cells are read, and a row without an id or with a type outside the
 * enum is dropped.
 */
#include "game/config/UnlockConfig.h"

#include "engine/base/Log.h"
#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

namespace {

UnlockCondition readCondition(const TableRow& cells) {
    UnlockCondition condition;
    cells.read(condition.unlockType, "unlockType");
    cells.read(condition.description, "description");
    cells.read(condition.num, "num");
    // The type has to be read before this, since `condition1` holds names for UT_Items and numbers
    // for the other types that use it.
    switch (condition.unlockType) {
        case UT_CompletedLevels:
        case UT_LevelsWithStars:
        case UT_KillsByCareer:
        case UT_DamageByCareer:
            cells.read(condition.condition1, "condition1");
            cells.read(condition.condition2, "condition2");
            break;
        case UT_Stars: cells.read(condition.condition1, "condition1"); break;
        case UT_Items: cells.read(condition.condition1Names, "condition1"); break;
        case UT_Always:
        case UT_GemsSpent: break;
    }
    return condition;
}

}  // namespace

void UnlockConfig::loadCfg(const CSVTable& table) {
    forEachRow(table, [this](const TableRow& cells) {
        const std::string& id = cells.text("conditionId");
        // A repeated id is only logged; if its type is in range, the later row replaces the
        // earlier one.
        if (conditions.contains(id)) logLine("\n\n\nUnlockConfig id error!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n\n\n");
        const int type = cells.integer("unlockType");
        if (!id.empty() && type >= UT_CompletedLevels && type <= UT_GemsSpent) conditions[id] = readCondition(cells);
    });
}

const UnlockCondition* UnlockConfig::getCondition(const std::string& id) const {
    return findValue(conditions, id);
}

}  // namespace lanehold

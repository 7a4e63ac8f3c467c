/*
 * Turns single table rows into trigger records and into the actions that tie a trigger to a wave.
 * The caller chooses the row and gets a new record for each call. An action holds its trigger only
 * by name, so the two tables can be read in either order.
 */
#include "game/config/LevelTriggerConfig.h"

#include "game/config/TableRow.h"

namespace lanehold {

LevelTriggerConfig* loadLevelTriggerConfig(const CSVTable& table, int row) {
    const TableRow cells(table, row);
    LevelTriggerConfig* trigger = LevelTriggerConfig::create();
    cells.read(trigger->name, "name");
    // Each condition has its own switch, and its values are read even when the switch is off. Code
    // that uses a condition has to look at `bEnable` first.
    cells.read(trigger->foundation.bEnable, "foundation.bEnable");
    cells.read(trigger->foundation.health, "foundation.health");
    cells.read(trigger->foundation.team, "foundation.team");
    cells.read(trigger->range.bEnable, "range.bEnable");
    cells.read(trigger->range.career, "range.career");
    cells.read(trigger->range.containNum, "range.containNum");
    cells.read(trigger->range.enterNum, "range.enterNum");
    cells.read(trigger->range.leftRange, "range.leftRange");
    cells.read(trigger->range.rightRange, "range.rightRange");
    cells.read(trigger->range.team, "range.team");
    cells.read(trigger->payContinueGame.bEnable, "payContinueGame.bEnable");
    cells.read(trigger->timeLine.bEnable, "timeLine.bEnable");
    cells.read(trigger->timeLine.timeToActive, "timeLine.timeToActive");
    return trigger;
}

LevelActionItemConfig* loadLevelActionItemConfig(const CSVTable& table, int row) {
    const TableRow cells(table, row);
    LevelActionItemConfig* action = LevelActionItemConfig::create();
    cells.read(action->bigLevel, "bigLevel");
    cells.read(action->smallLevel, "smallLevel");
    cells.read(action->difficulty, "difficulty");
    // Neither the trigger's name nor the wave number is checked here, so a name without a matching
    // trigger still gives a record.
    cells.read(action->trigger, "trigger");
    cells.read(action->maxNum, "maxNum");
    cells.read(action->wave, "wave");
    cells.read(action->cooldownTime, "cooldownTime");
    return action;
}

}  // namespace lanehold

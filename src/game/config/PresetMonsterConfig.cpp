/*
 * Splits the preset unit table into one record per run of adjacent rows with the same level key,
 * and hands each finished record to `store`.
 */
#include "game/config/PresetMonsterConfig.h"

#include <functional>

#include "game/config/TableRow.h"

namespace lanehold {

void loadAllPresetMonsterConfig(const CSVTable& table, const std::function<void(int, PresetMonsterConfig*)>& store) {
    PresetMonsterConfig* run = nullptr;
    int runKey = 0;
    forEachRow(table, [&](const TableRow& cells) {
        const int key = levelKey(cells.integer("bigLevel"), cells.integer("smallLevel"), cells.integer("difficulty"));
        // A key that returns later starts a new record: rows with keys A, A, B, A give three calls
        // to `store`, two of them with A.
        if (!run || key != runKey) {
            if (run) store(runKey, run);
            run = PresetMonsterConfig::create();
            runKey = key;
        }
        PresetMonsterItemConfig& unit = run->items.emplace_back();
        cells.read(unit.xPos, "xPos");
        cells.read(unit.yPos, "yPos");
        cells.read(unit.name, "name");
        cells.read(unit.lv, "lv");
        cells.read(unit.dropOutRatio, "dropOutRatio");
        cells.read(unit.forceSkin, "forceSkin");
        cells.read(unit.attachEffectName, "attachEffectName");
        cells.read(unit.isBackWalk, "isBackWalk");
        cells.read(unit.isDefense, "isDefense");
        cells.read(unit.team, "team", TT_Enemy);
    });
    // The loop stores a run only when the next one begins, so the last is stored here; a table
    // without rows stores nothing.
    if (run) store(runKey, run);
}

}  // namespace lanehold

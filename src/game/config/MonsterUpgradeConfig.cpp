/*
 * Loads the summonable types, their upgrade rows and their experience columns, and answers level
 * questions about them. A type's index row has to be loaded before its experience, since its
 * `typeName` is the header of the column that holds the thresholds. Level arguments count from 1,
 * while the result of `getLevel` counts from 0.
 */
#include "game/config/MonsterUpgradeConfig.h"

#include <algorithm>

#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

const MonsterUpgradeConfig* MonsterUpgradeConfigLevel::getConfig(int level) const {
    return findRecord(levels, level);
}

// Finds the first threshold above `exp`, so `thresholds` must ascend; nothing here sorts them.
// With 0, 100, 250, an `exp` of 120 stops at index 2 and gives 1, and 250 runs to the end and
// gives 2. The clamp to 0 covers an empty list and an `exp` below the first threshold.
int MonsterExpConfig::getLevel(int exp) const {
    const auto unreached = std::ranges::find_if(thresholds, [exp](int threshold) { return threshold > exp; });
    return std::max(static_cast<int>(unreached - thresholds.begin()) - 1, 0);
}

int MonsterExpConfig::getExp(int level) const {
    const int* threshold = itemAtLevel(thresholds, level);
    return threshold ? *threshold : 0;
}

// Add 1 to a result of `getLevel` before passing it here. Without the empty check, a type with no
// thresholds would count as maxed, because its `getMaxLevel` is 0.
bool MonsterExpConfig::isMaxLevel(int level) const {
    return !thresholds.empty() && level >= getMaxLevel();
}

// The empty check must come first, because `back()` on an empty vector is undefined.
bool MonsterExpConfig::isMaxExp(int exp) const {
    return !thresholds.empty() && exp >= thresholds.back();
}

int MonsterExpConfig::getMaxLevel() const {
    return static_cast<int>(thresholds.size());
}

MonsterIndexConfig* loadMonsterIndexConfigRow(const CSVTable& table, int row) {
    const TableRow cells(table, row);
    MonsterIndexConfig* type = MonsterIndexConfig::create();
    cells.read(type->index, "index");
    cells.read(type->typeName, "typeName");
    return type;
}

MonsterUpgradeConfig* loadMonsterUpgradeConfigRow(const CSVTable& table, int row) {
    const TableRow cells(table, row);
    MonsterUpgradeConfig* upgrade = MonsterUpgradeConfig::create();
    cells.read(upgrade->typeName, "typeName");
    cells.read(upgrade->name, "name");
    cells.read(upgrade->level, "level");
    cells.read(upgrade->price, "price");
    cells.read(upgrade->time, "time");
    cells.read(upgrade->buildNumOnce, "buildNumOnce");
    cells.read(upgrade->image, "image");
    cells.read(upgrade->unlockInstruction, "unlockInstruction");
    cells.read(upgrade->unlockImage, "unlockImage");
    cells.read(upgrade->requirement, "requirement");
    cells.read(upgrade->upgradePrice, "upgradePrice");
    cells.read(upgrade->cooldownTime, "cooldownTime");
    cells.read(upgrade->upgradeName, "upgradeName");
    cells.read(upgrade->instruction, "instruction");
    cells.read(upgrade->jsonPath, "jsonPath");
    cells.read(upgrade->animName, "animName");
    cells.read(upgrade->skinName, "skinName");
    cells.read(upgrade->scale, "scale");
    cells.read(upgrade->offside, "offside");
    return upgrade;
}

MonsterExpConfig* loadMonsterExpConfigCol(const CSVTable& table, const MonsterIndexConfig* indexConfig) {
    if (!indexConfig) return nullptr;
    const std::string& column = indexConfig->typeName;
    MonsterExpConfig* experience = MonsterExpConfig::create();
    forEachRowUntilEmpty(table, column,
                         [&](const TableRow& cells) { experience->thresholds.push_back(cells.integer(column)); });
    return experience->thresholds.empty() ? nullptr : experience;
}

}  // namespace lanehold

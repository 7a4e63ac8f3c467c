/*
 * Groups the rows of a CSV table by trap id, one row to a level, and answers lookups by id and
 * level. A level's number is its place among the rows with the same id, so the order of the rows
 * matters. Loading appends, so a second table would add its levels after those of the first.
 */
#include "game/config/TrapUpgradeCfg.h"

#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

void TrapUpgradeCfg::loadCfg(const CSVTable& table) {
    forEachRow(table, [&](const TableRow& cells) {
        const std::string& id = cells.text("trapID");
        if (id.empty()) return;
        TrapUpgradeItem& item = items[id];
        item.trapID = id;
        // The level is appended first and filled in place: the third row of an id becomes level 3,
        // whatever its `level` cell says.
        loadAttr(item.levels.emplace_back(), table, cells.number());
    });
}

void TrapUpgradeCfg::loadAttr(TrapUpgradeAttr& attr, const CSVTable& table, int row) {
    const TableRow cells(table, row);
    // loadCfg has already skipped such rows, so this serves direct callers, whose `attr` keeps its
    // values.
    if (!cells.has("trapID")) return;
    cells.read(attr.level, "level");
    cells.read(attr.upgradePrice, "upgradePrice");
    cells.read(attr.requirement, "requirement");
    cells.read(attr.preview, "preview");
    cells.read(attr.buildIcon, "buildIcon");
    cells.read(attr.configName, "configName");
    cells.read(attr.upgradeName, "upgradeName");
    cells.read(attr.instruction, "instruction");
    cells.read(attr.cooldownTime, "cooldownTime");
    cells.read(attr.buyPrice, "buyPrice");
    cells.read(attr.time, "time");
    cells.read(attr.unlockImage, "unlockImage");
    cells.read(attr.unlockInstruction, "unlockInstruction");
    cells.read(attr.jsonPath, "jsonPath");
    cells.read(attr.animName, "animName");
    cells.read(attr.scale, "scale");
    cells.read(attr.offside, "offside");
}

const TrapUpgradeAttr* TrapUpgradeCfg::getTrapAtt(const std::string& trapUpgradeID, int level) const {
    const TrapUpgradeItem* item = findValue(items, trapUpgradeID);
    return item ? itemAtLevel(item->levels, level) : nullptr;
}

int TrapUpgradeCfg::getMaxLevel(const std::string& trapUpgradeID) const {
    const TrapUpgradeItem* item = findValue(items, trapUpgradeID);
    // Levels count from 1, so the number of rows is also the highest level.
    return item ? static_cast<int>(item->levels.size()) : 0;
}

}  // namespace lanehold

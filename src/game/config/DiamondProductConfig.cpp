/*
 * Reads the gem drops and their common settings from two tables, and picks a drop by weight from
 * the total summed while loading.
 */
#include "game/config/DiamondProductConfig.h"

#include "game/config/DropWeights.h"
#include "game/config/TableRow.h"

namespace lanehold {

void DiamondProductConfig::loadAttributeCfg(const CSVTable& table) {
    forEachRowUntilEmpty(table, "index", [this](const TableRow& cells) {
        DropOutAttribute& gem = items.emplace_back();
        cells.read(gem.index, "index");
        cells.read(gem.diamondValue, "diamondValue");
        cells.read(gem.deathAppearPosability, "deathAppearPosability");
        cells.read(gem.description, "description");
        // Must stay the sum of the weights in items, since the draw rolls up to it. Weights 30 and
        // 70 give 100, and a roll of 30 picks the second item.
        weightTotal += gem.deathAppearPosability;
    });
}

void DiamondProductConfig::loadCommonCfg(const CSVTable& table) {
    const TableRow cells(table, CSVTable::kFirstDataRow);
    cells.read(coolDownTime, "coolDownTime");
    cells.read(basePosability, "basePosability");
    cells.read(imagePath, "imagePath");
}

int DiamondProductConfig::randomDropOut() const {
    return drawByWeight(items, &DropOutAttribute::deathAppearPosability, weightTotal).value_or(0);
}

}  // namespace lanehold

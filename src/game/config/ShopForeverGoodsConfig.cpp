/*
 * Reads the factors from the table's first data row and offers the gem factor as a whole number.
 */
#include "game/config/ShopForeverGoodsConfig.h"

#include <algorithm>

#include "game/config/TableRow.h"

namespace lanehold {

void ShopForeverGoodsConfig::loadCfg(const CSVTable& table) {
    const TableRow cells(table, CSVTable::kFirstDataRow);
    cells.read(diamondMultiple, "diamondMultiple");
    cells.read(monsterExpMultiple, "monsterExpMultiple");
    cells.read(upgradeCDMultiple, "upgradeCDMultiple");
}

int ShopForeverGoodsConfig::getDiamondMultiple() const {
    // The cast drops the fraction, so 2.9 gives 2; 0.5 gives 0, which is raised to 1.
    return std::max(static_cast<int>(diamondMultiple), 1);
}

}  // namespace lanehold

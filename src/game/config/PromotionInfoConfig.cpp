/*
 * Reads the promotion table into `offers`, one entry per row, numbered by row order and not by the
 * `id` cell.
 */
#include "game/config/PromotionInfoConfig.h"

#include "game/config/TableRow.h"

namespace lanehold {

void PromotionInfoConfig::loadCfg(const CSVTable& table) {
    int number = 0;
    forEachRow(table, [&](const TableRow& cells) {
        // The increment comes first, so the first row becomes 1; a second load writes over the
        // same numbers.
        info& offer = offers[++number];
        cells.read(offer.id, "id");
        cells.read(offer.goodsName, "goodsName");
        cells.read(offer.description, "description");
        cells.read(offer.type, "type");
        cells.read(offer.goodsId, "goodsId");
        cells.read(offer.successWeight, "successWeight");
        cells.read(offer.failWeight, "failWeight");
        cells.read(offer.pauseWeight, "pauseWeight");
        cells.read(offer.offPos, "offPos");
    });
}

}  // namespace lanehold

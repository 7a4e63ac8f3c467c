/*
 * Loads a weighted drop table and draws from it at random. Loading keeps one running total per
 * occasion (hurt, escape, death, special death), and a draw combines one weight column with its
 * total. The totals must match the weights in `items`, so code that changes one has to change the
 * other.
 */
#include "game/config/BattleResourcesConfig.h"

#include <utility>

#include "game/config/DropWeights.h"
#include "game/config/TableRow.h"

namespace lanehold {

void BattleResourcesConfig::loadItemCfg(const CSVTable& table) {
    forEachRowUntilEmpty(table, "id", [this](const TableRow& cells) {
        BattleResourceItem item;
        cells.read(item.id, "id");
        cells.read(item.resourceValue, "resourceValue");
        cells.read(item.isReduceCD, "isReduceCD");
        cells.read(item.bulletName, "bulletName");
        cells.read(item.hurtAppearPosability, "hurtAppearPosability");
        cells.read(item.escapeAppearPosability, "escapeAppearPosability");
        cells.read(item.deathAppearPosability, "deathAppearPosability");
        cells.read(item.specialDeathPosability, "specialDeathPosability");
        cells.read(item.imagePath, "imagePath");
        cells.read(item.description, "description");
        cells.read(item.isEmpty, "isEmpty");

        // `|=` evaluates its right side even when `canDrop` is already true, so all four totals
        // are updated. With `||` a row with a hurt weight would be left out of the other three
        // totals.
        bool canDrop = countWeight(item.hurtAppearPosability, hurtTotal);
        canDrop |= countWeight(item.escapeAppearPosability, escapeTotal);
        canDrop |= countWeight(item.deathAppearPosability, deathTotal);
        canDrop |= countWeight(item.specialDeathPosability, specialDeathTotal);
        // Rows without a usable weight are dropped, so a position in `items` can differ from the
        // row's place in the table.
        if (canDrop) items.push_back(std::move(item));
    });
}

int BattleResourcesConfig::randomItemForHurt(bool& isEmpty) const {
    return randomItem(&BattleResourceItem::hurtAppearPosability, hurtTotal, isEmpty);
}

int BattleResourcesConfig::randomItemForDeath(bool& isEmpty) const {
    return randomItem(&BattleResourceItem::deathAppearPosability, deathTotal, isEmpty);
}

int BattleResourcesConfig::randomItemForDeathSpecial(bool& isEmpty) const {
    return randomItem(&BattleResourceItem::specialDeathPosability, specialDeathTotal, isEmpty);
}

// The member pointer picks the weight column, so one body serves all three draws. Pass the total
// that belongs to that column.
int BattleResourcesConfig::randomItem(int BattleResourceItem::*weight, int total, bool& isEmpty) const {
    const auto drawn = drawByWeight(items, weight, total);
    // Checks for a failed draw first, as `*drawn` must not be read without a value. The 0 returned
    // then looks like a real first position, so callers have to check `isEmpty` before using it.
    isEmpty = !drawn || items[*drawn].isEmpty;
    return drawn.value_or(0);
}

}  // namespace lanehold

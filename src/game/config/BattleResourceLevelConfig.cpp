/*
 * Reads the upgrade levels of the battle resource and prices the gems that end a trap's wait.
 * Levels go into a list in table order and are looked up by position, with a fallback when the
 * level is missing. Wait prices come from two independent pairs of step time and step cost, which
 * keep their defaults unless the table fills both cells of a pair.
 */
#include "game/config/BattleResourceLevelConfig.h"

#include <string_view>

#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

namespace {

/// A step counts only when both of its cells are filled, and never lasts less than a second.
void readStep(const TableRow& cells, std::string_view timeColumn, std::string_view costColumn, int& time, int& cost) {
    if (!cells.has(timeColumn) || !cells.has(costColumn)) return;
    cells.read(time, timeColumn);
    cells.read(cost, costColumn);
    // Keeps the divisor in `priceOfWait` above zero. Only the time is replaced: cells of 0 and 20
    // give 20 gems for every 5 seconds.
    if (time < 1) time = BattleResourceCostConfig::kDefaultStepTime;
}

// Drops the fraction of a second, then counts the step under way as a full one. With steps of 5
// seconds at 10 gems, 12 seconds give 12 / 5 + 1 = 3 steps, so 30 gems; exactly 10 seconds also
// cost 30, and 0 seconds still cost 10.
int priceOfWait(float seconds, int stepTime, int stepCost) {
    return (static_cast<int>(seconds) / stepTime + 1) * stepCost;
}

}  // namespace

void BattleResourceLevelConfig::loadCfg(const CSVTable& table) {
    forEachRowUntilEmpty(table, "level", [this](const TableRow& cells) {
        // The reference holds for this row only, as adding the next item may move the whole list.
        // Nothing clears the list first, so a second load would append to it.
        BattleResourceLevelItem& item = levels_.emplace_back();
        cells.read(item.num, "num");
        cells.read(item.price, "price");
        cells.read(item.level, "level");
        cells.read(item.icon, "icon");
        cells.read(item.animPath, "animPath");
        cells.read(item.levelName, "levelName");
        cells.read(item.instruction, "instruction");
        cells.read(item.attribute, "attribute");
        cells.read(item.attriIcon, "attriIcon");
        cells.read(item.nextAttribute, "nextAttribute");
        cells.read(item.cooldownTime, "cooldownTime");
        cells.read(item.requirement, "requirement");
        cells.read(item.jsonPath, "jsonPath");
        cells.read(item.animName, "animName");
        cells.read(item.scale, "scale");
        cells.read(item.offside, "offside");
        cells.read(item.unlockInstruction, "unlockInstruction");
    });
}

const BattleResourceLevelItem* BattleResourceLevelConfig::getItem(int level) const {
    return itemAt(levels_, level);
}

// A missing level costs `kUnknownPrice`, 10000, so that it never looks free.
int BattleResourceLevelConfig::getPrice(int level) const {
    return fieldOr(getItem(level), &BattleResourceLevelItem::price, BattleResourceLevelItem::kUnknownPrice);
}

int BattleResourceLevelConfig::getNum(int level) const {
    return fieldOr(getItem(level), &BattleResourceLevelItem::num);
}

// Only the first data row is read; further rows have no effect.
void BattleResourceCostConfig::loadCfg(const CSVTable& table) {
    const TableRow cells(table, CSVTable::kFirstDataRow);
    readStep(cells, "trapEndCDTime", "trapEndCDCost", trapEndCDTime, trapEndCDCost);
    readStep(cells, "trapEndBuildTime", "trapEndBuildCost", trapEndBuildTime, trapEndBuildCost);
}

int BattleResourceCostConfig::getTrapEndCDPrice(float seconds) const {
    return priceOfWait(seconds, trapEndCDTime, trapEndCDCost);
}

int BattleResourceCostConfig::getTrapEndBuildPrice(float seconds) const {
    return priceOfWait(seconds, trapEndBuildTime, trapEndBuildCost);
}

}  // namespace lanehold

/*
 * Reads a level's droppable items and answers questions about the collection items among them.
 * `loadItemCfg` fills `items` and the three weight totals together, and both queries search that
 * list. An item that was not kept in loading is therefore unknown to them.
 */
#include "game/config/LevelProductConfig.h"

#include <algorithm>
#include <utility>

#include "game/config/DropWeights.h"
#include "game/config/TableRow.h"

namespace lanehold {

void LevelProductConfig::loadItemCfg(const CSVTable& table) {
    // Reading stops at the first row with an empty id, so rows below such a gap are not read.
    forEachRowUntilEmpty(table, "id", [this](const TableRow& cells) {
        DropOutItem item;
        cells.read(item.id, "id");
        cells.read(item.isCollectionItem, "isCollectionItem");
        cells.read(item.name, "name");
        cells.read(item.goldValue, "goldValue");
        cells.read(item.hurtAppearPosability, "hurtAppearPosability");
        cells.read(item.escapeAppearPosability, "escapeAppearPosability");
        cells.read(item.deathAppearPosability, "deathAppearPosability");
        cells.read(item.imagePath, "imagePath");
        cells.read(item.description, "description");
        cells.read(item.isEmpty, "isEmpty");

        // The three calls are joined with `|=` because it evaluates its right side every time.
        // With `||`, an item that can drop on hurt would never have its escape and death weights
        // counted.
        bool canDrop = countWeight(item.hurtAppearPosability, hurtTotal);
        canDrop |= countWeight(item.escapeAppearPosability, escapeTotal);
        canDrop |= countWeight(item.deathAppearPosability, deathTotal);
        if (canDrop) items.push_back(std::move(item));
    });
}

// An ordinary item with the same id is passed over. Among collection items with one id, the first
// wins.
void LevelProductConfig::getImagePathForCollect(const std::string& id, std::string& imagePath) const {
    const auto found =
        std::ranges::find_if(items, [&](const DropOutItem& item) { return item.isCollectionItem && item.id == id; });
    if (found != items.end()) imagePath = found->imagePath;
}

int LevelProductConfig::getCollectionNum() const {
    return static_cast<int>(std::ranges::count(items, true, &DropOutItem::isCollectionItem));
}

}  // namespace lanehold

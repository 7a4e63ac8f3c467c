/*
 * Reads the build spots into one list with unique ids, in table order, and hands out copies of
 * those that match a list of ids or initial buildings.
 */
#include "game/config/FoundationConfig.h"

#include <algorithm>
#include <cstdio>

#include "game/config/TableRow.h"

namespace lanehold {

namespace {

// The wanted values form the outer loop, so the output follows their order, then table order:
// asking for b, a among spots a, b, b gives b, b, a. A value asked for twice is appended twice.
void appendMatches(const std::vector<FoundationItem>& spots, std::string FoundationItem::*field,
                   const std::vector<std::string>& wanted, std::vector<FoundationItem>& out) {
    for (const std::string& value : wanted) {
        for (const FoundationItem& spot : spots) {
            if (spot.*field == value) out.push_back(spot);
        }
    }
}

}  // namespace

void FoundationConfig::loadCfg(const CSVTable& table) {
    forEachRow(table, [this](const TableRow& cells) {
        // Checked before the new item is added, so a repeated id leaves no half-filled spot; the
        // return skips just this row.
        if (std::ranges::find(items, cells.text("id"), &FoundationItem::id) != items.end()) {
            std::printf("\n load FoundationConfig id error");
            return;
        }
        FoundationItem& spot = items.emplace_back();
        cells.read(spot.id, "id");
        cells.read(spot.pos, "pos");
        cells.read(spot.initialBuilding, "initialBuilding");
        cells.read(spot.buildingLevel, "buildingLevel");
        cells.read(spot.costRatio, "costRatio");
        cells.read(spot.buildTimeRatio, "buildTimeRatio");
        cells.read(spot.bStronghold, "bStronghold");
        spot.team = cells.flag("team") ? TT_Enemy : TT_Player;
    });
}

void FoundationConfig::getFoundationData(const std::vector<std::string>& ids, std::vector<FoundationItem>& out) const {
    appendMatches(items, &FoundationItem::id, ids, out);
}

void FoundationConfig::getSkillData(const std::vector<std::string>& names, std::vector<FoundationItem>& out) const {
    appendMatches(items, &FoundationItem::initialBuilding, names, out);
}

}  // namespace lanehold

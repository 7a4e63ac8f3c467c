/*
 * Loads the strong points into a map keyed by idx and serves lookups and the list of avatars from
 * it. Rows are taken from the top until the first blank idx, so anything below a blank row is not
 * loaded.
 */
#include "game/config/StrongPointConfig.h"

#include <cstdio>

#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

void StrongPointConfig::loadCfg(const CSVTable& table) {
    forEachRowUntilEmpty(table, "idx", [this](const TableRow& cells) {
        // This has to come before the operator[] below, which would create the entry and make
        // every row look like a duplicate.
        if (points.contains(cells.text("idx"))) {
            std::printf("\nloading StrongPointConfig idx error");
            // Leaves only this row's visit; the walk goes on with the next row.
            return;
        }
        StrongPointAttribute& point = points[cells.text("idx")];
        cells.read(point.idx, "idx");
        cells.read(point.avatar, "avatar");
        cells.read(point.position, "position");
        cells.read(point.leftRange, "leftRange");
        cells.read(point.rightRange, "rightRange");
        cells.read(point.playerAdmitMonsterIDS, "playerAdmitMonsterIDS");
        cells.read(point.playerAdmitNum, "playerAdmitNum");
        cells.read(point.npcAdmitMonsterIDS, "npcAdmitMonsterIDS");
        cells.read(point.npcAdmitNum, "npcAdmitNum");
    });
}

const StrongPointAttribute* StrongPointConfig::getStrongPoint(const std::string& idx) const {
    return findValue(points, idx);
}

void StrongPointConfig::getAllAvatarName(std::vector<std::string>& out) const {
    for (const auto& [idx, point] : points) out.push_back(point.avatar);
}

}  // namespace lanehold

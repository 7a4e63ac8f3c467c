/*
 * Keeps the construction skeletons as a list in table order, which can be preloaded as a whole or
 * searched by size and direction. Loading appends to the list, so a second load adds to the first.
 */
#include "game/config/TrapBuildAnimationConfig.h"

#include "game/config/TableRow.h"
#include "game/core/ResourceManager.h"

namespace lanehold {

void TrapBuildAnimationConfig::loadCfg(const CSVTable& table) {
    forEachRow(table, [this](const TableRow& cells) {
        Animation& animation = animations_.emplace_back();
        cells.read(animation.gridNum, "gridNum");
        cells.read(animation.direction, "direction");
        cells.read(animation.json, "json");
        cells.read(animation.atlas, "atlas");
    });
}

void TrapBuildAnimationConfig::loadAnimation() const {
    for (const Animation& animation : animations_) {
        ResourceManager::shared()->loadSkeletonData(animation.json, animation.atlas);
    }
}

// Scans from the front, so row order decides between rows with the same size and direction.
// Without a match `out` keeps its old content, so callers must look at the result first.
bool TrapBuildAnimationConfig::getJsonInfo(int gridNum, int direction, std::string& out) const {
    for (const Animation& animation : animations_) {
        if (animation.gridNum != gridNum || animation.direction != direction) continue;
        out = animation.json;
        return true;
    }
    return false;
}

}  // namespace lanehold

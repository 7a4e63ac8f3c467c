/*
 * Builds three separate lists of levels for each trap id from one CSV table and reads single
 * fields back out of them. Loading appends to the lists row by row, and a lookup first finds the
 * trap, then picks the level by its place in the list concerned. The price, time and limit getters
 * turn a failed lookup into 0, so callers need not check the id or level first.
 */
#include "game/config/TrapUpgradeConfig.h"

#include <iterator>

#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

namespace {

/// Adds a level to the track and returns it; null when the row has none for this track.
template <class Level>
Level* readStep(const TableRow& cells, const std::string& trackName, std::vector<Level>& track) {
    // The price cell alone decides: a row with `build.requirement` but no `build.upgradePrice`
    // adds no build level. The tracks of one trap can therefore differ in length.
    if (!cells.has(trackName + ".upgradePrice")) return nullptr;
    Level& level = track.emplace_back();
    cells.read(level.upgradePrice, trackName + ".upgradePrice");
    cells.read(level.requirement, trackName + ".requirement");
    cells.read(level.instruction, trackName + ".instruction");
    cells.read(level.cooldownTime, trackName + ".cooldownTime");
    // The pointer is good only until the track grows again, so the caller must finish the level
    // within the same row.
    return &level;
}

// In a track of 3, levels 3 and above count as last and 2 does not. Level 0 is never last, even in
// an empty track, where level 1 is.
template <class Level>
bool isLastOf(const std::vector<Level>& track, int level) {
    return level > 0 && level >= std::ssize(track);
}

}  // namespace

void TrapUpgradeConfig::loadCfg(const CSVTable& table) {
    forEachRow(table, [this](const TableRow& cells) {
        if (!cells.has("trapID")) return;
        // Rows with the same id share one entry, which is created even if the row fills no track.
        trapAttributeItem& trap = traps_[cells.text("trapID")];
        if (grade* level = readStep(cells, "grade", trap.grades)) {
            cells.read(level->upgradeName, "grade.upgradeName");
            cells.read(level->preview, "grade.preview");
            cells.read(level->buyPrice, "grade.buyPrice");
            cells.read(level->sellPrice, "grade.sellPrice");
            cells.read(level->repairPrice, "grade.repairPrice");
            cells.read(level->buildTime, "grade.buildTime");
            cells.read(level->repairTime, "grade.repairTime");
        }
        if (endure* level = readStep(cells, "endure", trap.endures)) cells.read(level->upperLimit, "endure.upperLimit");
        if (build* level = readStep(cells, "build", trap.builds)) cells.read(level->upperLimit, "build.upperLimit");
    });
}

const TrapUpgradeConfig::trapAttributeItem* TrapUpgradeConfig::getTrapAtt(const std::string& trapId) const {
    return findValue(traps_, trapId);
}

const TrapUpgradeConfig::grade* TrapUpgradeConfig::getGradeInfo(const std::string& trapId, int level) const {
    const trapAttributeItem* trap = getTrapAtt(trapId);
    return trap ? itemAtLevel(trap->grades, level) : nullptr;
}

const std::string& TrapUpgradeConfig::getPreview(const std::string& trapId, int level) const {
    const grade* info = getGradeInfo(trapId, level);
    // The reference points into the stored grade, so don't hold it across another loadCfg, which
    // may move the grades.
    return info ? info->preview : noText();
}

void TrapUpgradeConfig::getUpgradeName(const std::string& trapId, int level, std::string& out) const {
    // `out` is written only when the level exists; otherwise it keeps what the caller put there.
    if (const grade* info = getGradeInfo(trapId, level)) out = info->upgradeName;
}

int TrapUpgradeConfig::getBuyPrice(const std::string& trapId, int level) const {
    return fieldOr(getGradeInfo(trapId, level), &grade::buyPrice);
}

int TrapUpgradeConfig::getSellPrice(const std::string& trapId, int level) const {
    return fieldOr(getGradeInfo(trapId, level), &grade::sellPrice);
}

int TrapUpgradeConfig::getRepairPrice(const std::string& trapId, int level) const {
    return fieldOr(getGradeInfo(trapId, level), &grade::repairPrice);
}

int TrapUpgradeConfig::getBuildTime(const std::string& trapId, int level) const {
    return fieldOr(getGradeInfo(trapId, level), &grade::buildTime);
}

int TrapUpgradeConfig::getRepairTime(const std::string& trapId, int level) const {
    return fieldOr(getGradeInfo(trapId, level), &grade::repairTime);
}

int TrapUpgradeConfig::getEndureLimit(const std::string& trapId, int level) const {
    const trapAttributeItem* trap = getTrapAtt(trapId);
    return trap ? fieldOr(itemAtLevel(trap->endures, level), &endure::upperLimit) : 0;
}

int TrapUpgradeConfig::getBuildNumLimit(const std::string& trapId, int level) const {
    const trapAttributeItem* trap = getTrapAtt(trapId);
    return trap ? fieldOr(itemAtLevel(trap->builds, level), &build::upperLimit) : 0;
}

bool TrapUpgradeConfig::isMaxLevel(const std::string& trapId, int gradeLevel, int endureLevel, int buildLevel) const {
    const trapAttributeItem* trap = getTrapAtt(trapId);
    // Every track must be at its end: with 3 grades, 2 endures and 1 build, levels 3, 2, 1 give
    // true and 3, 1, 1 give false.
    return trap && isLastOf(trap->grades, gradeLevel) && isLastOf(trap->endures, endureLevel) &&
           isLastOf(trap->builds, buildLevel);
}

}  // namespace lanehold

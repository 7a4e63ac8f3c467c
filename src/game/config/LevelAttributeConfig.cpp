/*
 * Reads the level table into stages_, which groups rows by smallLevel, with the rows of a group
 * telling the difficulties apart. Lookups pick a group by number and then a row by difficulty, or
 * use the group's first row where the difficulty does not matter. Progress runs through the stages
 * of one difficulty and then starts again at stage 1 of the next.
 */
#include "game/config/LevelAttributeConfig.h"

#include <algorithm>
#include <cstdio>

#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

void LevelAttributeConfig::loadCfg(const CSVTable& table) {
    forEachRow(table, [&](const TableRow& cells) {
        // A row without a stage number is skipped and reading goes on, so such rows may stand
        // between levels.
        if (!cells.has("smallLevel")) return;
        // The group is created and given its row in one step, so no group in stages_ is ever
        // empty. The calls to front() below rely on this.
        loadAttributeItem(stages_[cells.integer("smallLevel")].emplace_back(), table, cells.number());
    });
}

void LevelAttributeConfig::loadAttributeItem(LevelAttributeItem& item, const CSVTable& table, int row) {
    const TableRow cells(table, row);
    cells.read(item.smallLevel, "smallLevel");
    cells.read(item.levelId, "levelId");
    cells.read(item.smallLevelTitle, "smallLevelTitle");
    cells.read(item.difficulty, "difficulty");
    cells.read(item.bLock, "bLock");
    cells.read(item.name, "name");
    cells.read(item.openDescription, "openDescription");
    cells.read(item.layersName, "layersName");
    cells.read(item.lockDescription, "lockDescription");
    loadUnLockAttr(table, row, item.unLock);
    loadStarAttr(table, row, item.starCondition);
    loadDropOutAttr(table, row, item.dropOut);
    cells.read(item.endConditionIdx, "endConditionIdx");
    cells.read(item.normalDropOutCfg, "normalDropOutCfg");
    cells.read(item.enemyProductCfg, "enemyProductCfg");
    cells.read(item.cardCfg, "cardCfg");
    cells.read(item.resourceDropOutCfg, "resourceDropOutCfg");
    cells.read(item.leftBornPoint, "leftBornPoint");
    cells.read(item.rightBornPoint, "rightBornPoint");
    cells.read(item.initialBattleResources, "initialBattleResources");
    cells.read(item.battleResSpeedScale, "battleResSpeedScale");
    cells.read(item.foundationIdx, "foundationIdx");
    cells.read(item.trapsFilter, "trapsFilter");
    cells.read(item.monstersFilter, "monstersFilter");
    cells.read(item.talkCfg, "talkCfg");
    cells.read(item.winCondition, "winCondition");
    cells.read(item.backGroundMusicName, "backGroundMusicName");
    cells.read(item.payHurtDis, "payHurtDis");
    cells.read(item.payHurtNum, "payHurtNum");
    cells.read(item.payFlySpeed, "payFlySpeed");
    cells.read(item.payFlyIgnoreCarrer, "payFlyIgnoreCarrer");
    cells.read(item.winTalk, "winTalk");
    cells.read(item.loseTalk, "loseTalk");
    cells.read(item.boxFate, "boxFate");
    cells.read(item.gamblingFate, "gamblingFate");
}

void LevelAttributeConfig::loadUnLockAttr(const CSVTable& /*table*/, int /*row*/, UnLockAttr& /*lock*/) {}

// The nested attributes are spread over columns of the same row, named with the member as a
// prefix; loadDropOutAttr does the same.
void LevelAttributeConfig::loadStarAttr(const CSVTable& table, int row, StarAttr& stars) {
    const TableRow cells(table, row);
    cells.read(stars.first, "starCondition.first");
    cells.read(stars.second, "starCondition.second");
    cells.read(stars.third, "starCondition.third");
    cells.read(stars.allProduct, "starCondition.allProduct");
}

void LevelAttributeConfig::loadDropOutAttr(const CSVTable& table, int row, DropOutAttr& drops) {
    const TableRow cells(table, row);
    cells.read(drops.hurtScoreThreshold, "dropOut.hurtScoreThreshold");
    cells.read(drops.hurtMinDropOutNum, "dropOut.hurtMinDropOutNum");
    cells.read(drops.hurtMaxDropOutNum, "dropOut.hurtMaxDropOutNum");
    cells.read(drops.baseEscapePosability, "dropOut.baseEscapePosability");
    cells.read(drops.escapeMinDropOutNum, "dropOut.escapeMinDropOutNum");
    cells.read(drops.escapeMaxDropOutNum, "dropOut.escapeMaxDropOutNum");
    cells.read(drops.baseDeathPosability, "dropOut.baseDeathPosability");
    cells.read(drops.deathMinDropOutNum, "dropOut.deathMinDropOutNum");
    cells.read(drops.deathMaxDropOutNum, "dropOut.deathMaxDropOutNum");
}

// Null both for an unknown stage and for a stage without this difficulty; among rows of equal
// difficulty the first wins. The pointer goes into a vector, so it must not be kept across another
// loadCfg, which may add rows and move them.
const LevelAttributeItem* LevelAttributeConfig::getLevelAttributeItem(int smallLevel, int difficulty) const {
    const auto* rows = findValue(stages_, smallLevel);
    if (!rows) return nullptr;
    const auto found = std::ranges::find(*rows, difficulty, &LevelAttributeItem::difficulty);
    return found == rows->end() ? nullptr : &*found;
}

// Leaves levelId as it was when the stage is unknown, so the caller has to give it a starting
// value.
void LevelAttributeConfig::getSmallLevelID(int smallLevel, std::string& levelId) const {
    if (const auto* rows = findValue(stages_, smallLevel)) levelId = rows->front().levelId;
}

bool LevelAttributeConfig::getSmallLevelIndex(const std::string& levelId, int& smallLevel) const {
    for (const auto& [number, rows] : stages_) {
        // Compares the first row of each stage only, so a stage is known by the id on that row,
        // whatever its other rows carry.
        if (rows.front().levelId != levelId) continue;
        smallLevel = number;
        return true;
    }
    return false;
}

// Tries the next stage at the same difficulty, then stage 1 one difficulty up. If stages 1 to 10
// exist for every difficulty, stage 4 leads to 5, and stage 10 leads to stage 1 of the next
// difficulty, or to false at LD_Hard. The inputs are copies, so a caller may pass the same
// variables as outputs.
bool LevelAttributeConfig::getNextSmallLevel(int smallLevel, int difficulty, int& nextSmall,
                                             int& nextDifficulty) const {
    // Prints the outputs before anything has set them, so callers must initialise both.
    std::printf("LevelAttributeConfig::getNextSmallLevel  %d,%d,%d,%d\n", smallLevel, difficulty, nextSmall,
                nextDifficulty);
    if (getNextSmallLevelAndSameDif(smallLevel, difficulty, nextSmall, nextDifficulty)) {
        std::printf("LevelAttributeConfig::getNextSmallLevelAndSameDif  %d,%d,%d,%d\n", smallLevel, difficulty,
                    nextSmall, nextDifficulty);
        return true;
    }
    // Also reached when there is a gap in the numbers: with no stage 5, stage 4 counts as the last
    // one even if a stage 6 exists.
    if (getSmallLevelAndNextDif(1, difficulty, nextSmall, nextDifficulty)) {
        std::printf("LevelAttributeConfig::getSmallLevelAndNextDif  1,%d,%d,%d\n", difficulty, nextSmall,
                    nextDifficulty);
        return true;
    }
    std::printf("LevelAttributeConfig::getNextSmallLevel end  no next %d,%d\n", smallLevel, difficulty);
    return false;
}

bool LevelAttributeConfig::getNextSmallLevelAndSameDif(int smallLevel, int difficulty, int& nextSmall,
                                                       int& nextDifficulty) const {
    // Tested before the outputs are written, so they keep their values on failure;
    // getSmallLevelAndNextDif keeps the same rule.
    if (!getLevelAttributeItem(smallLevel + 1, difficulty)) return false;
    nextSmall = smallLevel + 1;
    nextDifficulty = difficulty;
    return true;
}

bool LevelAttributeConfig::getSmallLevelAndNextDif(int smallLevel, int difficulty, int& nextSmall,
                                                   int& nextDifficulty) const {
    // LD_Hard is the last step: from there on the answer is false without a lookup, even if the
    // table has a row with a higher number.
    if (difficulty >= LD_Hard || !getLevelAttributeItem(smallLevel, difficulty + 1)) return false;
    nextSmall = smallLevel;
    nextDifficulty = difficulty + 1;
    return true;
}

// Asks only whether the next stage exists at all. It can therefore say yes where the overload with
// nextDifficulty finds no row for the current difficulty and moves on to stage 1.
bool LevelAttributeConfig::getNextSmallLevel(int smallLevel, int /*difficulty*/, int& nextSmall) const {
    if (!stages_.contains(smallLevel + 1)) return false;
    nextSmall = smallLevel + 1;
    return true;
}

}  // namespace lanehold

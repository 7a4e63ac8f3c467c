/*
 * Loads the theme, background, trap upgrade, build animation and advertisement tables into
 * ConfigManager and answers lookups on them. A lookup tests the member that holds its table and
 * forwards to it, so calling one before the matching load gives a neutral result instead of a
 * crash. Trap getters that take an index turn it into an id and hand over to the overload that
 * takes the id, which does the null test. Getters with an output parameter differ in what they
 * leave there when no table is loaded.
 */
#include "game/config/ConfigManager.h"
#include "game/config/Lookup.h"
#include "game/config/TableFiles.h"
#include "game/config/TableRow.h"
#include "game/config/ThemeConfig.h"
#include "game/config/TrapBuildAnimationConfig.h"

namespace lanehold {

void ConfigManager::loadThemeConfig() {
    loadTable(themes_, "theme/theme.csv");
}

void ConfigManager::loadLevelBackgroudConfig(const std::string& path) {
    loadTable(background_, path);
}

void ConfigManager::loadTrapUpgradeConfig(const std::string& path) {
    loadTable(legacyTrapUpgrades_, path);
}

void ConfigManager::loadTrapBuildAnimationConfig() {
    loadTable(trapBuildAnimations_, "traps/trapBuildAnimation.csv");
    // Runs second because it works on the object that loadTable has just filled; it is called
    // through trapBuildAnimations_ with no null test, so the load must have set that member.
    trapBuildAnimations_->loadAnimation();
}

void ConfigManager::loadAdvertisementCfg() {
    const CSVTable table = openTable("level/advertisement.csv");
    // The settings are single values, so one row is read and rows after the first data row are
    // ignored.
    const TableRow cells(table, CSVTable::kFirstDataRow);
    cells.read(advertisementCoolTime_, "advertisementCoolTime");
    cells.read(seriesNum_, "seriesNum");
}

const std::map<std::string, ThemeItem>* ConfigManager::getThemeCfg() const {
    // Null means that no theme table is loaded, which a caller can tell apart from a loaded table
    // with no themes.
    return themes_ ? &themes_->getCfg() : nullptr;
}

const ThemeItem* ConfigManager::getThemeItem(const std::string& themeID) const {
    return themes_ ? themes_->getThemeItem(themeID) : nullptr;
}

int ConfigManager::getThemeNum() const {
    return themes_ ? themes_->getThemeNum() : 0;
}

int ConfigManager::getBkgLayerNum() const {
    return background_ ? background_->getBkgLayerNum() : 0;
}

const LevelSceneBackGroundConfig::Layer* ConfigManager::getBkgLayerCfg(int layer) const {
    return background_ ? background_->getLayerCfg(layer) : nullptr;
}

void ConfigManager::getBkgLayerImagePath(std::string& out, int layer) const {
    // Without a background table, out keeps whatever the caller had in it; getBkgLayerImageOffset,
    // by contrast, clears its output first.
    if (background_) background_->getBkgImagePath(layer, out);
}

float ConfigManager::getBkgLayerHorizotalMoveScale(int layer) const {
    return background_ ? background_->getHorizontalMoveScale(layer) : 0;
}

float ConfigManager::getBkgLayerVerticalMoveScale(int layer) const {
    return background_ ? background_->getVerticalMoveScale(layer) : 0;
}

float ConfigManager::getBkgLayerImageZoomScale(int layer) const {
    // The fallback is 1 and not 0 as for the move scales: a zoom of 1 leaves an image at its own
    // size, while 0 would shrink it to nothing.
    return background_ ? background_->getBkgImageZoomScale(layer) : 1;
}

void ConfigManager::getBkgLayerImageOffset(int layer, Vec2& out) const {
    // Cleared before the test so that a reused Vec2 does not carry the offset of a previous layer
    // when no table is loaded.
    out = {};
    if (background_) background_->getBkgImageOffset(layer, out);
}

const TrapUpgradeConfig::trapAttributeItem* ConfigManager::getTrapAttr(const std::string& trapId) const {
    return legacyTrapUpgrades_ ? legacyTrapUpgrades_->getTrapAtt(trapId) : nullptr;
}

const TrapUpgradeConfig::grade* ConfigManager::getTrapLevelConfig(const std::string& trapId, int level) const {
    return legacyTrapUpgrades_ ? legacyTrapUpgrades_->getGradeInfo(trapId, level) : nullptr;
}

void ConfigManager::getTrapUpgradeName(const std::string& trapId, int level, std::string& out) const {
    if (legacyTrapUpgrades_) legacyTrapUpgrades_->getUpgradeName(trapId, level, out);
}

const std::string& ConfigManager::getTrapImage(const std::string& trapId, int level) const {
    // The result is a reference, so the fallback has to be a string that outlives the call. A
    // literal here would create a temporary and return a dangling reference.
    return legacyTrapUpgrades_ ? legacyTrapUpgrades_->getPreview(trapId, level) : noText();
}

const std::string& ConfigManager::getTrapImage(int index, int level) const {
    return getTrapImage(getTrapUpgradeID(index), level);
}

int ConfigManager::getTrapCost(const std::string& trapId, int level) const {
    // A result of 0 can also mean that the table is not loaded, so it does not prove that the trap
    // is free.
    return legacyTrapUpgrades_ ? legacyTrapUpgrades_->getBuyPrice(trapId, level) : 0;
}

int ConfigManager::getTrapCost(int index, int level) const {
    // The index is resolved by getTrapUpgradeID, and the id overload then supplies the 0 for an
    // unloaded table. The sell price and build limit overloads work the same way.
    return getTrapCost(getTrapUpgradeID(index), level);
}

int ConfigManager::getTrapSell(const std::string& trapId, int level) const {
    return legacyTrapUpgrades_ ? legacyTrapUpgrades_->getSellPrice(trapId, level) : 0;
}

int ConfigManager::getTrapSell(int index, int level) const {
    return getTrapSell(getTrapUpgradeID(index), level);
}

int ConfigManager::getTrapBuildUpperLimit(const std::string& trapId, int level) const {
    return legacyTrapUpgrades_ ? legacyTrapUpgrades_->getBuildNumLimit(trapId, level) : 0;
}

int ConfigManager::getTrapBuildUpperLimit(int index, int level) const {
    return getTrapBuildUpperLimit(getTrapUpgradeID(index), level);
}

int ConfigManager::getTrapRepairCost(const std::string& trapId, int level) const {
    return legacyTrapUpgrades_ ? legacyTrapUpgrades_->getRepairPrice(trapId, level) : 0;
}

int ConfigManager::getTrapEndure(const std::string& trapId, int level) const {
    return legacyTrapUpgrades_ ? legacyTrapUpgrades_->getEndureLimit(trapId, level) : 0;
}

int ConfigManager::getTrapBuildTime(const std::string& trapId, int level) const {
    return legacyTrapUpgrades_ ? legacyTrapUpgrades_->getBuildTime(trapId, level) : 0;
}

int ConfigManager::getTrapRepairTime(const std::string& trapId, int level) const {
    return legacyTrapUpgrades_ ? legacyTrapUpgrades_->getRepairTime(trapId, level) : 0;
}

bool ConfigManager::isTrapLevelMax(const std::string& trapId, int gradeLevel, int endureLevel, int buildLevel) const {
    // False also when no table is loaded, so false alone does not show that a further upgrade
    // exists.
    return legacyTrapUpgrades_ && legacyTrapUpgrades_->isMaxLevel(trapId, gradeLevel, endureLevel, buildLevel);
}

bool ConfigManager::getTrapBuildAnimation(int gridNum, int direction, std::string& json) const {
    // Without a table the && stops early: the result is false and json is not touched, so test the
    // result before using json.
    return trapBuildAnimations_ && trapBuildAnimations_->getJsonInfo(gridNum, direction, json);
}

}  // namespace lanehold

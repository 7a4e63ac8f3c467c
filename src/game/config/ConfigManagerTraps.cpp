/*
 * Fills the effect, bullet, trap, trap list and trap upgrade collections of the manager from their
 * tables and answers lookups on them. Rows refer to each other by name, and the names become
 * pointers once a whole table is read, so effects have to be loaded before bullets, and both
 * before traps. A trap is reached in steps: its position in the list gives an upgrade id, the id
 * and a level give an upgrade row, and that row names the trap record.
 */
#include <functional>

#include "engine/base/Log.h"
#include "game/config/AttachEffect.h"
#include "game/config/BulletConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/Lookup.h"
#include "game/config/TableFiles.h"
#include "game/config/TrapConfig.h"
#include "game/config/TrapListConfig.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/core/ProfileManager.h"

namespace lanehold {

namespace {

/// The effect and trap tables have four header rows.
constexpr int kFirstRowAfterLongHeader = 4;

}  // namespace

void ConfigManager::loadAllAttachEffect(const std::string& path) {
    loadNamedRows(attachEffects_, openTable(path), loadAttachEffect, kFirstRowAfterLongHeader);
}

void ConfigManager::loadAllBulletConfig(const std::string& path) {
    loadNamedRows(bullets_, openTable(path), loadBulletConfig);
    // Goes over the whole collection, so the links are set only after the last row is in.
    for (const auto& [name, bullet] : bullets_)
        bullet->attachEffect = findLink(attachEffects_, bullet->attachEffectName);
}

void ConfigManager::loadTrapsConfigCsv(const std::string& path) {
    // Static, so the counter is registered on the first call and reused by later ones.
    static const int counter = ProfileManager::instance()->reg("loadTrapsConfigCsv");
    const ProfileTime timing(counter);
    logLine("ConfigManager::loadTrapsConfigCsv_0");
    const CSVTable table = openTable(path);
    logLine("fullPath = %s", table.getName().c_str());
    logLine("csvRows = %d", table.getRows());

    loadNamedRows(traps_, table, makeFilled<TrapConfig, loadTrapConfigRow>, kFirstRowAfterLongHeader);
    for (const auto& [name, trap] : traps_) {
        trap->hitInfo.bulletConfig = findLink(bullets_, trap->hitInfo.bulletName);
        trap->attachEffect = findLink(attachEffects_, trap->attachEffectName);
    }
}

void ConfigManager::loadTrapListConfig(const std::string& path) {
    trapList_ = TrapListConfig::create();
    // The qualifier is needed: inside this method the bare name would find the method itself, not
    // the free function.
    lanehold::loadTrapListConfig(path, trapList_);
}

void ConfigManager::loadTrapUpgradeAttrConfig(const std::string& path) {
    loadTable(trapUpgrades_, path);
}

const BulletConfig* ConfigManager::getBulletConfig(const std::string& name) const {
    return findRecord(bullets_, name);
}

const AttachEffect* ConfigManager::getAttachEffect(const std::string& name) const {
    return findRecord(attachEffects_, name);
}

void ConfigManager::forEachBulletConfig(const std::function<void(BulletConfig*)>& visit) const {
    for (const auto& [name, bullet] : bullets_) visit(bullet);
}

void ConfigManager::forEachAttachEffect(const std::function<void(AttachEffect*)>& visit) const {
    for (const auto& [name, effect] : attachEffects_) visit(effect);
}

// The visitor's answer is ignored, so it cannot stop the walk early.
void ConfigManager::forEachTrapConfig(ForEachFunBase<TrapConfig>* visitor) const {
    for (const auto& [name, trap] : traps_) (*visitor)(trap);
}

const TrapConfig* ConfigManager::getTrapConfig(const std::string& name) const {
    return findRecord(traps_, name);
}

const TrapConfig* ConfigManager::getTrapConfig(const std::string& trapUpgradeID, int level) const {
    const TrapUpgradeAttr* upgrade = getTrapUpgradeAttr(trapUpgradeID, level);
    return upgrade ? getTrapConfig(upgrade->configName) : nullptr;
}

const TrapConfig* ConfigManager::getTrapConfig(int index, int level) const {
    return getTrapConfig(getTrapUpgradeID(index), level);
}

// Gives 0 until the list is loaded, which also keeps the loop in getTrapIdx from running.
int ConfigManager::getTrapNum() const {
    return trapList_ ? static_cast<int>(trapList_->traps.size()) : 0;
}

// The reference may point into the list entry, so copy the text if it must outlast another
// loadTrapListConfig, which replaces the list.
const std::string& ConfigManager::getTrapUpgradeID(int index) const {
    const TrapListConfig::TrapInfo* entry = trapList_ ? itemAt(trapList_->traps, index) : nullptr;
    return entry ? entry->trap : noText();
}

// Searches from the front, so an id listed at positions 1 and 2 gives 1.
int ConfigManager::getTrapIdx(const std::string& trapUpgradeID) const {
    for (int index = 0; index < getTrapNum(); ++index) {
        if (getTrapUpgradeID(index) == trapUpgradeID) return index;
    }
    return -1;
}

const TrapUpgradeAttr* ConfigManager::getTrapUpgradeAttr(const std::string& trapUpgradeID, int level) const {
    return trapUpgrades_ ? trapUpgrades_->getTrapAtt(trapUpgradeID, level) : nullptr;
}

int ConfigManager::getTrapMaxLevel(const std::string& trapUpgradeID) const {
    return trapUpgrades_ ? trapUpgrades_->getMaxLevel(trapUpgradeID) : 0;
}

}  // namespace lanehold

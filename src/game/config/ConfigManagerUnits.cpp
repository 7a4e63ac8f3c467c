/*
 * Loads the non-player characters, monsters, monster types, upgrades, experience and avatars, and
 * answers lookups on them. Later steps read what earlier ones stored: monsters link to bullets and
 * effects, linkMonsterTypeNames needs monsters and upgrades, experience needs the monster types,
 * and loadUnitAvatars needs both kinds of unit. Upgrades and experience are kept by type name,
 * while the monster records are kept by their own name.
 */
#include "game/config/AttachEffect.h"
#include "game/config/BulletConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/Lookup.h"
#include "game/config/LuaFields.h"
#include "game/config/MonsterConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/NpcAvatarConfig.h"
#include "game/config/TableFiles.h"
#include "game/core/ResourceManager.h"

namespace lanehold {

void ConfigManager::loadNpcConfigCsv(const std::string& path) {
    loadNamedRows(npcs_, openTable(path), makeFilled<NpcConfig, loadNpcCoinfigRow>);
}

void ConfigManager::loadMonsterConfig(const std::string& path) {
    loadNamedRows(monsters_, openTable(path), makeFilled<MonsterConfig, loadMonsterConfigRow>);
    for (const auto& [name, unit] : monsters_) {
        unit->bullet = findLink(bullets_, unit->bulletName);
        unit->attachEffect = findLink(attachEffects_, unit->attachEffectName);
    }
}

void ConfigManager::loadMonsterIndexConfig(const std::string& path) {
    const CSVTable table = openTable(path);
    for (int row = CSVTable::kFirstDataRow; row < table.getRows(); ++row) {
        MonsterIndexConfig* type = loadMonsterIndexConfigRow(table, row);
        // A repeated index replaces the earlier entry, so the last row wins.
        monsterTypes_[type->index] = type;
    }
}

void ConfigManager::loadMonsterUpgradeConfig(const std::string& path) {
    const CSVTable table = openTable(path);
    for (int row = CSVTable::kFirstDataRow; row < table.getRows(); ++row) {
        MonsterUpgradeConfig* upgrade = loadMonsterUpgradeConfigRow(table, row);
        // The lookup adds an empty reference for a type name not seen before, and the next line
        // gives it a holder. Rows of one type therefore share a holder even when other types stand
        // between them.
        ObjRef<MonsterUpgradeConfigLevel>& levels = monsterUpgrades_[upgrade->typeName];
        if (!levels) levels = MonsterUpgradeConfigLevel::create();
        levels->addConfig(upgrade->level, upgrade);
    }
}

void ConfigManager::loadMonsterDeadAnimation() {
    ResourceManager::shared()->loadSkeletonData("VE/goToHeaven/goToHeaven.json", "VE/goToHeaven/goToHeaven.atlas");
}

// Copies each upgrade's type name back to the monster it names. Upgrades that name no known
// monster are passed over, and if two types name the same monster, the one visited last stays.
void ConfigManager::linkMonsterTypeNames() {
    for (const auto& [typeName, upgrades] : monsterUpgrades_) {
        for (const auto& [level, upgrade] : upgrades->levels) {
            if (MonsterConfig* unit = findRecord(monsters_, upgrade->name)) unit->typeName = typeName;
        }
    }
}

void ConfigManager::loadMonsterExpConfig() {
    const CSVTable table = openTable("monster/monsterExp.csv");
    for (const auto& [index, type] : monsterTypes_) {
        // A type without experience data gets no entry, and the experience queries below then
        // answer 0 for it.
        if (MonsterExpConfig* experience = loadMonsterExpConfigCol(table, type)) {
            monsterExperience_[type->typeName] = experience;
        }
    }
}

void ConfigManager::loadUnitAvatars() {
    for (const auto& [name, npc] : npcs_) {
        for (const std::string& path : npc->avatar) loadNpcAvatarConfig(path);
    }
    for (const auto& [name, unit] : monsters_) loadNpcAvatarConfig(unit->avatar);
}

void ConfigManager::loadNpcAvatarConfig(const std::string& path) {
    // Units may share an avatar file. It is read once, and the record already handed out under
    // this path is never replaced.
    if (avatars_.contains(path)) return;
    NpcAvatarConfig* avatar = NpcAvatarConfig::create();
    loadAvatarConfig(LuaFile(path).root(), avatar);
    avatars_[path] = avatar;
}

const MonsterConfig* ConfigManager::getMonsterConfig(const std::string& name) const {
    return findRecord(monsters_, name);
}

const NpcConfig* ConfigManager::getNpcConfig(const std::string& name) const {
    return findRecord(npcs_, name);
}

const NpcAvatarConfig* ConfigManager::getNpcAvatarConfig(const std::string& path) const {
    return findRecord(avatars_, path);
}

// As with traps, the visitor's answer is dropped and the walk runs to the end.
void ConfigManager::forEachNpcAvatar(ForEachFunBase<NpcAvatarConfig>* visitor) const {
    for (const auto& [path, avatar] : avatars_) (*visitor)(avatar);
}

const MonsterIndexConfig* ConfigManager::getMonsterIndexConfig(int index) const {
    return findRecord(monsterTypes_, index);
}

// The reverse of getMonsterIndexConfig, found by walking the types; -1 when none has this name.
int ConfigManager::getMicIdx(const std::string& typeName) const {
    for (const auto& [index, type] : monsterTypes_) {
        if (type->typeName == typeName) return index;
    }
    return -1;
}

const MonsterUpgradeConfigLevel* ConfigManager::getMonsterUpgradeConfig(const std::string& typeName) const {
    return findRecord(monsterUpgrades_, typeName);
}

const MonsterUpgradeConfig* ConfigManager::getMonsterUpgradeConfig(const std::string& typeName, int level) const {
    const MonsterUpgradeConfigLevel* levels = getMonsterUpgradeConfig(typeName);
    // Levels passed in start one lower than those in the table: level 0 asks for the row stored
    // under 1.
    return levels ? levels->getConfig(level + 1) : nullptr;
}

const MonsterExpConfig* ConfigManager::getMonsterExpConfig(const std::string& typeName) const {
    return findRecord(monsterExperience_, typeName);
}

// An unknown type also gives 0, so the result alone does not tell it from a known type at level 0.
int ConfigManager::getMonsterLevel(const std::string& typeName, int exp) const {
    const MonsterExpConfig* experience = getMonsterExpConfig(typeName);
    return experience ? experience->getLevel(exp) : 0;
}

int ConfigManager::getMonsterLevelExp(const std::string& typeName, int level) const {
    const MonsterExpConfig* experience = getMonsterExpConfig(typeName);
    return experience ? experience->getExp(level) : 0;
}

int ConfigManager::getMonsterMaxLevel(const std::string& typeName) const {
    const MonsterExpConfig* experience = getMonsterExpConfig(typeName);
    return experience ? experience->getMaxLevel() : 0;
}

// The share of the way from one threshold to the next, from 0 to 1. With thresholds 100 and 300,
// an experience of 150 gives (150 - 100) / (300 - 100) = 0.25.
float ConfigManager::getMonsterExpProInLevel(const std::string& typeName, int exp) const {
    const MonsterExpConfig* experience = getMonsterExpConfig(typeName);
    if (!experience || exp <= 0) return 0;
    const int level = experience->getLevel(exp) + 1;
    // Has to come before the thresholds are read, because the last level has no next one to
    // measure against.
    if (experience->isMaxLevel(level)) return 1;

    // Held as doubles so that the division below keeps its fraction; between integers, 50 / 200
    // would be 0.
    const double reached = experience->getExp(level);
    const double next = experience->getExp(level + 1);
    // Only a first threshold can lie above the experience; past it, the next one is always the greater.
    if (exp < reached) return 0;
    return static_cast<float>((exp - reached) / (next - reached));
}

}  // namespace lanehold

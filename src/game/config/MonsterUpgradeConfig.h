#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"
#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// A summonable type and its place on the summon bar and in the profile.
class MonsterIndexConfig : public ConfigRecord<MonsterIndexConfig> {
public:
    int index = 0;
    std::string typeName;
};

/// One level of a summonable type.
class MonsterUpgradeConfig : public ConfigRecord<MonsterUpgradeConfig> {
public:
    std::string typeName;
    std::string name;  ///< The `MonsterConfig` summoned.
    int level = 0;     ///< From 1.
    int price = 0;     ///< Battle resource per summon.
    float time = 0;    ///< Cooldown of a summon.
    int buildNumOnce = 1;
    std::string unlockInstruction;
    std::string unlockImage;
    std::string image;
    std::string requirement;  ///< The unlock condition for entering this level.
    int upgradePrice = 0;     ///< Gems for leaving this level.
    int cooldownTime = 0;     ///< Wall-clock wait after leaving it.
    std::string upgradeName;
    std::string instruction;
    std::string jsonPath;
    std::string animName;
    std::string skinName;
    float scale = 0;
    Vec2 offside;
};

/// All levels of one type.
class MonsterUpgradeConfigLevel : public ConfigRecord<MonsterUpgradeConfigLevel> {
public:
    void addConfig(int level, MonsterUpgradeConfig* config) { levels[level] = config; }
    /// `level` counts from 1. Null when there is no such row.
    const MonsterUpgradeConfig* getConfig(int level) const;

    std::map<int, ObjRef<MonsterUpgradeConfig>> levels;
};

/// The total experience at which each level of a type is reached.
class MonsterExpConfig : public ConfigRecord<MonsterExpConfig> {
public:
    /// The level reached, counted from 0.
    int getLevel(int exp) const;
    /// The threshold of a level counted from 1; 0 for a level that does not exist.
    int getExp(int level) const;
    /// `level` counts from 1.
    bool isMaxLevel(int level) const;
    bool isMaxExp(int exp) const;
    int getMaxLevel() const;

    std::vector<int> thresholds;
};

MonsterIndexConfig* loadMonsterIndexConfigRow(const CSVTable& table, int row);
MonsterUpgradeConfig* loadMonsterUpgradeConfigRow(const CSVTable& table, int row);
/// Reads the type's column down to its first empty cell. Null when that leaves no threshold.
MonsterExpConfig* loadMonsterExpConfigCol(const CSVTable& table, const MonsterIndexConfig* indexConfig);

}  // namespace lanehold

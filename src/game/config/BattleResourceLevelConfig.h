#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// One upgrade level of the battle resource's cap or income.
struct BattleResourceLevelItem {
    static constexpr int kUnknownPrice = 10000;

    int num = 500;  ///< The cap, or the income.
    int price = kUnknownPrice;
    int level = 0;
    std::string icon;
    std::string animPath;
    std::string levelName;
    std::string instruction;
    int attribute = 0;
    std::string attriIcon;
    int nextAttribute = 0;
    int cooldownTime = 0;
    std::string requirement;
    std::string jsonPath;
    std::string animName;
    float scale = 0;
    Vec2 offside;
    std::string unlockInstruction;
};

/// A list of upgrade levels, counted from 0.
class BattleResourceLevelConfig : public Ref {
public:
    void loadCfg(const CSVTable& table);

    /// Null for a level that does not exist.
    const BattleResourceLevelItem* getItem(int level) const;
    int getPrice(int level) const;

protected:
    int getNum(int level) const;

private:
    std::vector<BattleResourceLevelItem> levels_;
};

/// The cap of the battle resource at each of its upgrade levels.
class BattleResourceLimitConfig : public ConfigRecord<BattleResourceLimitConfig, BattleResourceLevelConfig> {
public:
    int getLimit(int level) const { return getNum(level); }
};

/// The income of the battle resource at each of its upgrade levels.
class BattleResourceSpeedConfig : public ConfigRecord<BattleResourceSpeedConfig, BattleResourceLevelConfig> {
public:
    int getSpeed(int level) const { return getNum(level); }
};

/// The gem price of ending a trap's wait: so many gems for every step of so many seconds that is begun.
class BattleResourceCostConfig : public ConfigRecord<BattleResourceCostConfig> {
public:
    static constexpr int kDefaultStepTime = 5;
    static constexpr int kDefaultStepCost = 10;

    void loadCfg(const CSVTable& table);

    int getTrapEndCDPrice(float seconds) const;
    int getTrapEndBuildPrice(float seconds) const;

    int trapEndCDTime = kDefaultStepTime;
    int trapEndCDCost = kDefaultStepCost;
    int trapEndBuildTime = kDefaultStepTime;
    int trapEndBuildCost = kDefaultStepCost;
};

}  // namespace lanehold

#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// The three-track trap upgrades (attack grade, endurance, number built) of the dormant upgrade screens. The game
/// does not load it. Levels count from 1; an unknown id or level answers empty, 0, null or false.
class TrapUpgradeConfig : public ConfigRecord<TrapUpgradeConfig> {
public:
    /// What a level of any track has.
    struct Step {
        int upgradePrice = 0;
        std::string requirement;
        std::string instruction;
        int cooldownTime = 0;
    };

    /// A level of the attack grade, with the building's prices and times at it.
    struct grade : Step {
        std::string upgradeName;
        std::string preview;
        int buyPrice = 0;
        int sellPrice = 0;
        int repairPrice = 0;
        int buildTime = 0;
        int repairTime = 0;
    };

    /// A level of endurance, up to how much wear it takes.
    struct endure : Step {
        int upperLimit = 0;
    };

    /// A level of the number built, up to how many may stand.
    struct build : Step {
        int upperLimit = 0;
    };

    /// The three tracks of one trap kind.
    struct trapAttributeItem {
        std::vector<grade> grades;
        std::vector<endure> endures;
        std::vector<build> builds;
    };

    using TrapUpgradeMap = std::map<std::string, trapAttributeItem>;

    /// A row adds a level to each track whose "upgradePrice" cell it fills.
    void loadCfg(const CSVTable& table);

    const TrapUpgradeMap& getTrapUpgradeMap() const { return traps_; }
    const trapAttributeItem* getTrapAtt(const std::string& trapId) const;
    const grade* getGradeInfo(const std::string& trapId, int level) const;
    const std::string& getPreview(const std::string& trapId, int level) const;
    void getUpgradeName(const std::string& trapId, int level, std::string& out) const;
    int getBuyPrice(const std::string& trapId, int level) const;
    int getSellPrice(const std::string& trapId, int level) const;
    int getRepairPrice(const std::string& trapId, int level) const;
    int getBuildTime(const std::string& trapId, int level) const;
    int getRepairTime(const std::string& trapId, int level) const;
    int getEndureLimit(const std::string& trapId, int level) const;
    int getBuildNumLimit(const std::string& trapId, int level) const;
    bool isMaxLevel(const std::string& trapId, int gradeLevel, int endureLevel, int buildLevel) const;

private:
    TrapUpgradeMap traps_;
};

}  // namespace lanehold

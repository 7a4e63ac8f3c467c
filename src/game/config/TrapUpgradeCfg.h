#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// One level of a trap kind.
struct TrapUpgradeAttr {
    std::string upgradeName;
    int level = 0;            ///< As written; lookups go by position.
    int upgradePrice = 0;     ///< Gems for leaving this level.
    std::string requirement;  ///< The unlock condition for entering it.
    std::string preview;
    std::string buildIcon;
    std::string configName;  ///< The `TrapConfig` of this level.
    int buyPrice = 0;        ///< Battle resource for building it.
    std::string instruction;
    int cooldownTime = 0;  ///< Wall-clock wait after leaving this level.
    float time = 0;
    std::string unlockInstruction;
    std::string unlockImage;
    std::string jsonPath;
    std::string animName;
    float scale = 0;
    Vec2 offside;
};

/// The levels of every trap kind, by trap upgrade id.
class TrapUpgradeCfg : public ConfigRecord<TrapUpgradeCfg> {
public:
    /// The levels of one trap kind.
    struct TrapUpgradeItem {
        std::vector<TrapUpgradeAttr> levels;
        std::string trapID;
    };

    void loadCfg(const CSVTable& table);
    /// Does nothing for a row without a trap id.
    static void loadAttr(TrapUpgradeAttr& attr, const CSVTable& table, int row);

    /// `level` counts from 1. Null when there is no such row.
    const TrapUpgradeAttr* getTrapAtt(const std::string& trapUpgradeID, int level) const;
    int getMaxLevel(const std::string& trapUpgradeID) const;

    std::map<std::string, TrapUpgradeItem> items;
};

}  // namespace lanehold

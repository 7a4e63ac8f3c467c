#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

enum UnlockType : int {
    UT_CompletedLevels = 0,
    UT_LevelsWithStars = 1,
    UT_Stars = 2,
    UT_Items = 3,
    UT_KillsByCareer = 4,
    UT_DamageByCareer = 5,
    UT_Always = 6,
    UT_GemsSpent = 7,
};

/// The progress that opens a unit, a building or one of their levels.
struct UnlockCondition {
    int num = 0;                               ///< The threshold.
    std::vector<int> condition1;               ///< Difficulties.
    std::vector<int> condition2;               ///< Star counts or careers.
    std::vector<std::string> condition1Names;  ///< Items.
    UnlockType unlockType = UT_CompletedLevels;
    std::string description;
};

/// The table of what opens units, buildings and their levels, by id.
class UnlockConfig : public ConfigRecord<UnlockConfig> {
public:
    void loadCfg(const CSVTable& table);
    const UnlockCondition* getCondition(const std::string& id) const;

    std::map<std::string, UnlockCondition> conditions;
};

}  // namespace lanehold

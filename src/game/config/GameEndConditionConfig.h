#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// What a side's goal counts.
enum GameCountType : int {
    GCT_None = 0,
    GCT_Kills = 1,
    GCT_Buildings = 2,
    GCT_ResourceGathered = 3,
    GCT_ResourceHeld = 4,
    GCT_Items = 5,
    GCT_StrongPoints = 6,
};

/// How a level ends besides the fall of a camp.
struct GameEndCondition {
    static constexpr float kNoTimeLimit = -1;

    float remainTime = kNoTimeLimit;
    bool beCountEnd = false;  ///< The counted goals end the level.
    GameCountType ourCountType = GCT_None;
    int ourCountNum = 0;
    std::vector<std::string> ourCountTarget;  ///< Empty: every name counts.
    GameCountType enemyCountType = GCT_None;
    int enemyCountNum = 0;
    std::vector<std::string> enemyCountTarget;
    std::string winCondition;  ///< Text key of the goal line.
    bool timeResult = true;    ///< Running out of time wins.
    std::vector<std::string> strongPointIdxs;
};

/// The table of the ways a level ends, by the id that a level's row names.
class GameEndConditionConfig : public ConfigRecord<GameEndConditionConfig> {
public:
    /// The first row with an id wins.
    void loadCfg(const CSVTable& table);
    const GameEndCondition* getCondition(const std::string& idx) const;

    std::map<std::string, GameEndCondition> conditions;
};

}  // namespace lanehold

#pragma once

#include <string>
#include <vector>

#include "engine/base/ObjRef.h"
#include "game/config/ConfigRecord.h"
#include "game/config/TeamType.h"

namespace lanehold {

class CSVTable;

/// A named set of conditions that can start an extra wave.
class LevelTriggerConfig : public ConfigRecord<LevelTriggerConfig> {
public:
    /// A building of the team falls below a share of its health.
    struct FoundationHealthLow {
        bool bEnable = false;
        float health = 0;
        TeamType team = TT_Player;
    };

    /// Units of the team enter or fill a stretch, whose ends are shares of the lane's length.
    struct EnterRange {
        bool bEnable = false;
        float leftRange = 0;
        float rightRange = 0;
        int enterNum = 0;
        int containNum = 0;
        TeamType team = TT_Player;
        int career = 0;  ///< 0 stands for every career.
    };

    /// A lost battle is continued.
    struct PayContinueGame {
        bool bEnable = false;
    };

    /// The battle clock passes a moment.
    struct TimeLine {
        float timeToActive = 0;
        bool bEnable = false;
    };

    std::string name;
    FoundationHealthLow foundation;
    EnterRange range;
    PayContinueGame payContinueGame;
    TimeLine timeLine;
};

/// Binds a trigger to a wave of one level's main wave file.
class LevelActionItemConfig : public ConfigRecord<LevelActionItemConfig> {
public:
    static constexpr int kUnlimited = -1;

    int bigLevel = 0;
    int smallLevel = 0;
    int difficulty = 0;
    std::string trigger;
    int maxNum = 0;  ///< How often it may fire in one battle, or `kUnlimited`.
    int wave = 0;
    float cooldownTime = 0;
};

/// The actions of one level.
class LevelActionConfig : public ConfigRecord<LevelActionConfig> {
public:
    std::vector<ObjRef<LevelActionItemConfig>> items;
};

LevelTriggerConfig* loadLevelTriggerConfig(const CSVTable& table, int row);
LevelActionItemConfig* loadLevelActionItemConfig(const CSVTable& table, int row);

}  // namespace lanehold

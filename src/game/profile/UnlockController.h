#pragma once

#include <string>
#include <vector>

namespace lanehold {

class PlayerInfo;
struct UnlockCondition;

/// Tests the conditions that open units, buildings and their levels.
class UnlockController {
public:
    /// Writes how far the profile has come and how far it must. Where there is nothing to count (no condition, no
    /// profile, a condition that always holds) it gives true and leaves both alone.
    static bool isUnlock(const UnlockCondition* condition, const PlayerInfo* profile, int& progress, int& num);
    /// The same for the player's profile; an unknown id is no condition.
    static bool isUnlock(const std::string& conditionId, int& progress, int& num);
    static bool isUnlock(const std::string& conditionId, const PlayerInfo* profile);

    /// Whether a level of an upgrade line was unlocked early or has its requirement met.
    static bool isLevelOpen(int level, const std::vector<int>& lockLevels, const std::string& requirement,
                            const PlayerInfo* profile);
};

}  // namespace lanehold

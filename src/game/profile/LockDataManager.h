#pragma once

#include <string>
#include <vector>

namespace lanehold {

class PlayerInfo;

/// The nearest step of one upgrade line that is still locked.
struct LockData {
    /// A unit type, a trap's upgrade id, "0" for the resource limit or "1" for its speed.
    std::string name;
    /// Traps count from 1, everything else from 0.
    int level = 0;
    std::string conditionId;
    /// The key of the text that announces it.
    std::string unlockInstruction;
};

/// Notes what is locked when a battle starts, to tell afterwards what that battle has opened.
/// A null profile has no locks and opens none.
class LockDataManager {
public:
    void reset() { *this = {}; }
    void initData(const PlayerInfo* profile);
    /// `level` counts from 0.
    bool isMonsterLevelLock(const std::string& name, int level) const;

    /// Each is for the end of the battle, once the profile holds its results.
    void calUnlockMonster(const PlayerInfo* profile);
    void calUnlockTrap(const PlayerInfo* profile);
    void calUnlockResLevel(const PlayerInfo* profile);

    /// Append the unit types and the traps that were opened.
    void getUnlockMonster(std::vector<std::string>& names) const;
    void getUnlockTrap(std::vector<std::string>& ids) const;
    /// Whether a further level of anything was opened.
    bool isUnlockNewAttribute() const { return newAttribute_; }
    /// The texts of those levels, localised, one after the other.
    const std::string& getUnlockText() const { return attributeText_; }

private:
    void announceAttribute(const LockData& lock);

    std::vector<LockData> monsterLocks_;
    std::vector<LockData> trapLocks_;
    std::vector<LockData> limitLocks_;
    std::vector<LockData> speedLocks_;
    std::vector<std::string> newMonsters_;
    std::vector<std::string> newTraps_;
    bool newAttribute_ = false;
    std::string attributeText_;
};

}  // namespace lanehold

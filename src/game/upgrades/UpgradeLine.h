#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace lanehold {

class ConfigManager;
class MonsterTypeExpData;
struct BattleResourceLevelItem;

/// The two lists of things that can be upgraded. Each has one cooldown for all its rows.
enum UpgradeTab : int { Tab_Soldiers = 0, Tab_Buildings = 1 };

/// What the screens show of one level of a soldier, a building or the battle resource.
struct UpgradeLevel {
    /// A named figure of the level, as shown.
    struct Attribute {
        std::string nameKey;  ///< Empty for a line that is not used.
        std::string value;
    };
    using Attributes = std::array<Attribute, 3>;

    /// The skeleton that shows the level, and how it stands.
    struct Figure {
        std::string jsonPath;
        std::string animName;
        std::string skinName;
        float scale = 0;
        Vec2 offset;
    };

    std::string nameKey;
    std::string instructionKey;
    std::string icon;
    /// The unlock condition for entering this level.
    std::string requirement;
    /// The gems, and the wall-clock seconds of cooldown, for leaving it.
    int price = 0;
    int cooldownSeconds = 0;
    Figure figure;
    /// Nothing when the level's unit or trap is not configured.
    std::optional<Attributes> attributes;
    /// What analytics knows this level by.
    std::string reportedName;
    int reportedLevel = 0;
};

/// One thing that the player can level up, as it stands now, whichever table and record it comes from. It is a
/// snapshot: look it up again after `raise`.
class UpgradeLine {
public:
    enum class Kind { Soldier, Trap, Resource };

    /// The buildings' rows of the battle resource, its limit and its speed, which follow the camp.
    static constexpr int kResourceRows = 2;

    /// Each gives nothing when the line, its record in the profile or the row of its present level is missing.
    static std::optional<UpgradeLine> ofSoldier(const std::string& typeName);
    static std::optional<UpgradeLine> ofTrap(const std::string& trapUpgradeID);
    /// The soldiers go by their index. The buildings are the camp, the resource's limit, its speed, and then the rest
    /// of the trap list.
    static std::optional<UpgradeLine> at(int tab, int row);
    static int rowCount(int tab);
    /// Its row among the buildings; -1 when the trap list lacks it.
    static int rowOfTrap(const std::string& trapUpgradeID);

    Kind kind() const { return kind_; }
    /// Counted from 1.
    int level() const { return level_; }
    bool isAtHighestLevel() const { return atHighestLevel_; }
    const UpgradeLevel& current() const { return current_; }
    const std::optional<UpgradeLevel>& next() const { return next_; }
    /// The way from a soldier's level to the next, 0 to 1.
    float experienceShare() const;

    /// The soldier or building itself is not the player's yet.
    bool isFirstLevelLocked() const;
    /// The next level cannot be bought yet.
    bool isLocked() const;
    /// What an early unlock opens: the first level while that is locked, else the next. Null when there is none.
    const UpgradeLevel* unlockTarget() const;

    // These change the profile. They neither charge nor save.

    /// One level up; a soldier keeps the experience it has gained within its level.
    void raise() const;
    void unlockEarly() const;
    /// Tells analytics that the next level was bought at `place`.
    void reportPurchase(const std::string& place) const;

private:
    using ResourceTable = const BattleResourceLevelItem* (ConfigManager::*)(int) const;

    UpgradeLine() = default;

    static std::optional<UpgradeLine> ofResource(const char* reportedName, ResourceTable table, int& row,
                                                 std::vector<int>& earlyUnlocks);

    bool isOpen(int number, const UpgradeLevel& level) const;
    /// The next level's number in the list of early unlocks, where the resource's levels count from 0.
    int nextLevelNumber() const { return kind_ == Kind::Resource ? level_ : level_ + 1; }

    Kind kind_ = Kind::Soldier;
    int level_ = 1;
    bool atHighestLevel_ = false;
    UpgradeLevel current_;
    std::optional<UpgradeLevel> next_;

    // Into the profile. A soldier has a record, the others a counter.
    std::vector<int>* earlyUnlocks_ = nullptr;
    MonsterTypeExpData* soldier_ = nullptr;
    int* storedLevel_ = nullptr;
};

}  // namespace lanehold

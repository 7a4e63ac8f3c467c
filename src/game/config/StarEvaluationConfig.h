#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

enum StarConditionType : int {
    SCT_Kills = 0,
    SCT_Damage = 1,
    SCT_Items = 2,
    SCT_SummonsAtMost = 3,
    SCT_SummonsAtLeast = 4,
    SCT_BuildsAtMost = 5,
    SCT_BuildsAtLeast = 6,
    SCT_BuildingsDestroyed = 7,
    SCT_ResourceSpent = 8,
    SCT_ResourceCollected = 9,
    SCT_BattleTime = 10,
    SCT_CampHealth = 11,
};

/// What earns one star. An empty list lets every name count.
struct StarEvaluationCondition {
    static constexpr int kUnset = -1;

    /// Whether this much progress meets the goal.
    bool isMetBy(int value) const;

    int goal = 0;
    int condition1 = kUnset;  ///< A time limit.
    /// Kills, damage, items, buildings: the least camp health in percent. Summons and builds: 0 makes the list strict.
    /// The other types: 0 asks for less than the goal instead of at least the goal.
    int condition2 = kUnset;
    std::vector<std::string> condition4;  ///< Traps, items or buildings.
    std::vector<std::string> condition3;  ///< Enemies.
    std::vector<std::string> condition5;  ///< Own unit types.
    std::string description;
    StarConditionType conditionType = SCT_Kills;
};

/// The table of what earns a level's stars, by the ids that a level's row names.
class StarEvaluationConfig : public ConfigRecord<StarEvaluationConfig> {
public:
    void loadCfg(const CSVTable& table);
    /// The names of a cell, separated by ";"; empty ones are left out.
    static void loadString(const CSVTable& table, int row, const std::string& column, std::vector<std::string>& out);

    const StarEvaluationCondition* getCondition(const std::string& id) const;
    int getGoalNum(const std::string& id) const;
    bool isGetStar(const std::string& id, int value) const;

    std::map<std::string, StarEvaluationCondition> conditions;
};

/// Factors on a level's gem reward by the number of stars; 0 for a number without a row.
class StarEvaluationProductConfig : public ConfigRecord<StarEvaluationProductConfig> {
public:
    void loadCfg(const CSVTable& table);

    float getProductScale(int stars) const;
    float getFirstWinScale(int stars) const;

private:
    /// What a stage's gem reward is multiplied by for a number of stars, and for a first win.
    struct Reward {
        float scale = 0;
        float firstWinScale = 0;
    };

    std::vector<Reward> rewards_;
};

}  // namespace lanehold

#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/GameEndConditionConfig.h"

namespace lanehold {

/// One side's progress towards its goal, and the health of its camp. Events of another kind than the goal's are
/// ignored.
class PlayerBattleCountData {
public:
    void resetData() { *this = {}; }
    /// No targets: every name counts.
    void initWinOrLoseData(GameCountType countType, int goalNumber, const std::vector<std::string>& targets);

    void addKillNum(const std::string& name);
    void addCollectionItem(const std::string& name);
    void addBattleResource(int amount);
    void addOccupyScore(int score);
    void addTargetCount(const std::string& name);

    int getGamePro() const { return counter_; }
    int getGoalNum() const { return goalNumber_; }
    GameCountType getCountType() const { return countType_; }
    const std::map<std::string, int>& getTargetCounts() const { return targetCounts_; }
    bool isGetGoal() const { return goalNumber_ >= 1 && counter_ >= goalNumber_; }
    /// Takes the enemy's progress back when a lost battle is continued.
    void payResetEnemyGoal();

    /// A maximum of 0 or less means that the side has no camp to lose: its health then always reads 1.
    void setHealth(int maximum) { health_ = maximum; }
    void setCurHealth(int health);
    int getRemainHealth() const { return health_ > 0 ? remainHealth_ : 1; }

private:
    GameCountType countType_ = GCT_None;
    int goalNumber_ = 0;
    int counter_ = 0;
    std::vector<std::string> targets_;
    std::map<std::string, int> targetCounts_;
    int health_ = 0;
    int remainHealth_ = 0;
};

}  // namespace lanehold

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/config/StarEvaluationConfig.h"

namespace lanehold {

/// Follows one star condition through a battle. It is decided once, and ignores whatever happens afterwards.
/// Without a condition it is never obtained.
class StarEvaluationData {
public:
    void resetState() { *this = {}; }
    void initData(const StarEvaluationCondition& condition);

    /// The camp's health, as the side condition of the kinds that count something.
    void setHealth(int percentage);
    /// The play time, as a deadline.
    void setUseTime(int seconds);
    /// The same two as the progress of the kinds that are about them.
    void setCampHealth(int percentage);
    void setPlayTime(int seconds);

    void addKillEnemy(const std::string& victim, const std::string& trap, const std::string& unit, bool byItem);
    void addHurtEnemy(const std::string& victim, const std::string& trap, const std::string& unit, int damage,
                      bool byItem);
    void addCollection(const std::string& itemId);
    void addUseMonster(const std::string& type);
    void addUseTrap(const std::string& type);
    void addDestoryBuild(const std::string& building, const std::string& attacker);
    void addUseResource(int amount);
    void addCollectionRes(int amount);

    /// Decides the condition if it is still open.
    void endGameCalStar();
    /// Decides the condition if that much progress does, even when it was decided before.
    void setProgress(int progress);

    bool isObtainStar() const { return state_ == State::Obtained; }
    bool isFailed() const { return state_ == State::Failed; }
    int getCurProgress() const { return progress_; }
    int getGoal() const { return condition_ ? condition_->goal : 0; }
    /// The play time by which a still open condition is decided; 0 when it is decided or has no such limit.
    int getOpenDeadline() const;

private:
    enum class State { Failed, Running, Obtained };

    bool isRunning() const { return condition_ && state_ == State::Running; }
    bool awaits(std::initializer_list<StarConditionType> kinds) const;
    void addUse(const std::vector<std::string>& listed, const std::string& type);
    void addBlow(const std::string& victim, const std::string& trap, const std::string& unit, bool byItem, int worth);
    bool isGoalMet() const;
    /// Whether the star is had from the start and can only be lost.
    bool isHeldUntilBroken() const;
    /// By the progress as it stands.
    void decide();

    std::optional<StarEvaluationCondition> condition_;
    State state_ = State::Running;
    int progress_ = 0;
    int health_ = 0;
    std::vector<std::string> collectedItems_;
};

}  // namespace lanehold

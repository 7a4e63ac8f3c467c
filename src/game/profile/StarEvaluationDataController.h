#pragma once

#include <array>
#include <string>

#include "game/config/LevelAttributeConfig.h"
#include "game/profile/StarEvaluationData.h"

namespace lanehold {

/// The three star conditions of the running battle. Every event goes to all of them.
/// An index outside 0 to 2 answers 0 or false.
class StarEvaluationDataController {
public:
    static constexpr int kStars = kStarConditions;

    static StarEvaluationDataController* shared();

    void resetState();
    /// Ids of the star condition table. The star of an unknown id cannot be won.
    void initData(const std::string& first, const std::string& second, const std::string& third);

    /// Of the player's camp.
    void setHealth(int percentage);
    void setUseTime(int seconds);

    /// `trap` and `unit` name the player's attacker, or are empty; `byItem` marks a blow that has neither.
    void addKillEnemy(const std::string& victim, const std::string& trap, const std::string& unit, bool byItem);
    void addHurtEnemy(const std::string& victim, const std::string& trap, const std::string& unit, int damage,
                      bool byItem);
    void addCollection(const std::string& itemId);
    /// A call counts once, however many were summoned or built.
    void addUseMonster(const std::string& type, int count = 1);
    void addUseTrap(const std::string& type, int count = 1);
    void addDestoryBuild(const std::string& building, const std::string& attacker);
    void addUseResource(int amount);
    void addCollectionRes(int amount);

    /// Decides what is still open and counts the stars.
    void calStarNum();
    int getStarNum() const { return starNum_; }

    int getCurProgress(int index) const { return has(index) ? stars_[index].getCurProgress() : 0; }
    int getGoal(int index) const { return has(index) ? stars_[index].getGoal() : 0; }
    bool isObtainStar(int index) const { return has(index) && stars_[index].isObtainStar(); }
    /// The earliest play time by which a still open star is decided; 0 when none is open against a clock.
    int getNextDeadline() const;
    /// Writes the progress and returns whether the star is obtained.
    bool getLastProgress(int index, int& progress) const;
    void setLastProgressFromConsole(int index, int progress);

private:
    static bool has(int index) { return index >= 0 && index < kStars; }

    std::array<StarEvaluationData, kStars> stars_;
    int starNum_ = 0;
};

}  // namespace lanehold

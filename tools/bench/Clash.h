#pragma once

#include <vector>

#include "game/config/LevelConfig.h"

namespace lanehold {

class Monster;
class Pilot;

/// A real stage with the shipped content, where two armies of mixed kinds are kept fighting in the middle of the view:
/// whoever falls or walks out of it is replaced at its side's edge, so the crowd stays the size it was asked to be.
class Clash {
public:
    /// The stage is one that only its camp's fall ends, so that no count of kills closes it.
    static constexpr int kStage = 19;

    /// Opens the stage from the lobby, reads its opening talk and moves the camera to the middle of the lane.
    /// False when the game would not get there.
    static bool open(Pilot& pilot);

    /// Both sides together; each keeps half.
    explicit Clash(int units);
    void setUnits(int units) { units_ = units; }
    /// Tops the sides up and clears the strays, then steps a frame.
    void frame(Pilot& pilot);
    /// Steps until the crowd is full and has met, without measuring.
    void settle(Pilot& pilot);
    int countAlive() const;

private:
    void keepInside();
    void topUp();
    void sendFriend();
    void sendEnemy();

    int units_ = 0;
    std::size_t nextFriend_ = 0;
    std::size_t nextEnemy_ = 0;
    /// Every kind that the stage's waves send.
    std::vector<const LevelConfig::EnemyConfig*> enemyKinds_;
};

}  // namespace lanehold

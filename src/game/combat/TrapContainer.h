#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "game/config/TeamType.h"
#include "game/monsters/MonsterGrid.h"

namespace lanehold {

class Bullet;
class Monster;
class RoadNode;
class SkeletonWrapper;
class Trap;

/// A trap's view of its lane. Whoever creates a trap sets the lane before the trap's first tick.
/// Units are visited in id order, which decides who is struck when a strike has a limit.
class TrapContainer {
public:
    RoadNode* getRoad() const { return road_; }
    void setRoad(RoadNode* road) { road_ = road; }
    TeamType getTeamID() const { return team_; }
    void setTeamID(TeamType team) { team_ = team; }

    void forEachTeammate(MonsterVisitor visit) const;
    void forEachEnemy(MonsterVisitor visit) const;
    /// The enemy team's units, then the player's.
    void forEachMonster(MonsterVisitor visit) const;
    /// A trap's lane holds no bystanders, so nobody is visited.
    void forEachNpc(MonsterVisitor) const {}
    Rect getWalkRange() const;

    void addBullet(Bullet* bullet) const;
    void addTempTrap(Trap* trap) const;
    void addGuard(Monster* guard) const;
    void addAutoDeadCallMonster(Vec2 point, Trap* trap, float now) const;
    void addManualDeadCallMonster(Trap* trap, float now) const;
    void addAutoRemoveNode(SkeletonWrapper* skeleton, Vec2 point, const std::string& animation) const;

private:
    RoadNode* road_ = nullptr;
    TeamType team_ = TT_Player;
};

}  // namespace lanehold

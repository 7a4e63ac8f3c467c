#pragma once

#include <string>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/base/Geometry.h"
#include "game/config/TeamType.h"
#include "game/monsters/MonsterGrid.h"

namespace lanehold {

class Bullet;
class Monster;
class RoadNode;
class SkeletonWrapper;
class Trap;

enum FloatNumType : int { FNT_Damage = 0, FNT_Heal = 1, FNT_Experience = 2 };

/// A unit's link to its lane. Whoever places the unit sets the lane; until then only the team and
/// `updatePosition` may be used.
class MonsterContainer {
public:
    RoadNode* getRoad() const { return road_; }
    void setRoad(RoadNode* road) { road_ = road; }
    void setMonster(Monster* owner) { owner_ = owner; }
    void setTeamID(TeamType team) { team_ = team; }
    /// The side the owner fights for now; the stored side when there is no owner.
    TeamType getTeamID() const;

    Rect getWalkRange() const;
    Monster* findMonster(int id) const;
    Trap* findTrap(int id) const;
    Trap* getEnemyStronghold() const;

    /// Grid queries between two x positions given in either order; see `MonsterGrid::forEachCells`.
    void forEachMonster(TeamType team, float x1, float x2, MonsterVisitor visit) const;
    void forEachEnemy(float x1, float x2, MonsterVisitor visit) const;
    void forEachTeammate(float x1, float x2, MonsterVisitor visit) const;
    /// The units that `forEachEnemy` visits, for a sweep whose blows may re-file them. Valid for this frame only.
    std::vector<Monster*> collectEnemies(float x1, float x2) const;

    /// Visits every trap of the lane; the callback picks out the barracks.
    void forEachBarrack(FunctionRef<void(Trap*)> visit) const;

    void addBullet(Bullet* bullet) const;
    void addAutoRemoveNode(SkeletonWrapper* view, Vec2 point, const std::string& animation) const;
    void addFloatNum(Vec2 point, int value, FloatNumType type, bool driftRight) const;
    void updatePosition(Monster* unit, float oldX) const;

private:
    RoadNode* road_ = nullptr;
    TeamType team_ = TT_Player;
    Monster* owner_ = nullptr;
};

}  // namespace lanehold

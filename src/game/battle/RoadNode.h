#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/FunctionRef.h"
#include "engine/base/ObjRef.h"
#include "engine/scene/Node.h"
#include "game/config/TeamType.h"
#include "game/core/OneShotSkeletons.h"
#include "game/hud/FightCrowd.h"
#include "game/monsters/MonsterGrid.h"

namespace lanehold {

class BattleFieldNode;
class Bullet;
class DropOutGoods;
class Monster;
class SkeletonWrapper;
class StrongPoint;
class Trap;

/// The drawing order of whatever stands at this share of the walk band: 20 at the near edge, 10 at the far one.
int getMonsterOrder(float walkHeight);

/// The lane of one battle. It owns every unit, trap, bullet, strong point and effect, as its children.
/// What is marked for deletion stays findable until `tick`, so a visitor may mark and add freely.
class RoadNode : public Node {
public:
    static RoadNode* create() { return makeAutoreleased<RoadNode>(); }
    bool init() override;

    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    /// Loads the lane's picture and fixes the walk band at the present length.
    void loadBackground(const std::string& layoutFile, Vec2 position);
    /// Empties the grids and puts up the level's buildings: once, before the first unit.
    void startLevel();
    const Rect& getWalkRange() const { return walkRange_; }
    Rect getBulletRange() const;

    /// Clears away what has finished or is marked for deletion, and moves the shadows.
    void tick(float now, float dt);
    void clearDeadObject();
    void updateShadow();

    /// The unit's team must be set: it is filed in that team's grid.
    void addMonster(Monster* monster);
    void updateMonsterZOrder(Monster* monster);
    Monster* findMonster(int id) const;
    /// By ascending id, so a unit added on the way is visited too.
    void forEachMonster(TeamType team, FunctionRef<void(Monster*)> visit) const;
    int getAliveWaveMonsterNum(int wave) const;
    MonsterGrid* getMonsterGrid(TeamType team) { return &grids_[team == TT_Enemy ? 1 : 0]; }

    /// Replaces a trap that already stands on the spot.
    void addTrap(Trap* trap, const std::string& spotID, Vec2 position);
    void addTempTrap(Trap* trap);
    void removeTempTrap(int trapID);
    /// The traps on spots, then the temporary ones. Never a stronghold.
    void forEachTrap(FunctionRef<void(Trap*)> visit) const;
    /// Finds strongholds too.
    Trap* findTrap(int id) const;

    void setStronghold(Trap* stronghold, TeamType team);
    Trap* getStronghold(TeamType team) const { return team == TT_Enemy ? enemyStronghold_ : playerStronghold_; }
    /// The enemy's first.
    void forEachStronghold(FunctionRef<void(Trap*)> visit) const;
    void setStrongholdFoundation(TeamType team, const std::string& spotID) { strongholdSpots_[spotID] = team; }
    void resetStrongholdHealth(TeamType team, float now);

    bool isFoundationBuildTrap(const std::string& spotID) const;
    /// Both points are in world space.
    bool isTouchFoundation(Vec2 worldPoint, Vec2& outPosition, std::string& outID) const;
    void hideFoundation(const std::string& spotID);
    /// For traps that were unlocked in mid-battle.
    void addMissingSkillBuildings();

    /// Tells a dead-call trap where a unit it watched has fallen.
    void addAutoDeadCallMonsterPos(int trapID, Vec2 position);
    void addAutoDeadCallMonster(Vec2 position, Trap* trap, float now);
    void releaseAutoDeadCallSpace(int trapID);
    void addManualDeadCallMonster(Trap* trap, float now);
    /// Lets a new unit, whose walk height is set, rise for the player as one that `trap` has raised.
    void addRaisedMonster(Monster* unit, Vec2 position, int level, const Trap* trap, float now);

    void addBullet(Bullet* bullet);
    /// Removes every bullet for which `isFinished` is true. One added on the way is visited too.
    void forEachBullet(FunctionRef<bool(Bullet*)> isFinished);

    void addStrongPoint(StrongPoint* point);
    void forStrongPoint(FunctionRef<void(StrongPoint*)> visit) const;

    /// Plays the animation once, then removes the skeleton.
    void addAutoRemoveNode(SkeletonWrapper* skeleton, Vec2 position, const std::string& animation);
    void addFloatNumNode(const std::string& text, Vec2 position, Color3 color, bool driftRight);
    void addDropOutGoods(DropOutGoods* goods, Vec2 worldPoint);
    /// Picks up the drop under the point, if there is one.
    bool isTouchDropOutGoods(Vec2 worldPoint, float now);

private:
    static constexpr int kDefaultLength = 1920;

    void placeBuilding(ObjRef<Trap>& place, Trap* building);
    void takeOffLane(Monster* monster);
    void takeOffLane(Trap* trap);
    void refileMonsterOrder();
    /// Lets the levels and numbers of a crowd read one by one.
    void settleCrowd(float dt);

    int maxLength_ = kDefaultLength;
    Rect walkRange_;
    BattleFieldNode* battleField_ = nullptr;
    std::array<MonsterGrid, 2> grids_;

    std::map<int, ObjRef<Monster>> monsters_;
    /// The same units in the same order, for the walks that each frame makes many of. `monstersChanged_` counts every
    /// change, so that a walk in which units were added goes on through the map.
    std::vector<std::pair<int, Monster*>> monsterOrder_;
    unsigned monstersChanged_ = 0;
    std::map<std::string, ObjRef<Trap>> spotTraps_;
    std::map<int, ObjRef<Trap>> tempTraps_;
    ObjRef<Trap> playerStronghold_;
    ObjRef<Trap> enemyStronghold_;
    std::map<std::string, TeamType> strongholdSpots_;
    std::vector<ObjRef<Bullet>> bullets_;
    std::map<std::string, ObjRef<StrongPoint>> strongPoints_;
    OneShotSkeletons oneShots_;

    struct CrowdUnit {
        int z;
        int joined;
        HaemalStrand* bar;
    };
    FightCrowd crowd_;
    // Kept from frame to frame, as the crowd's own lists are.
    std::vector<CrowdUnit> crowdUnits_;
    std::vector<HaemalStrand*> crowdBars_;
    std::vector<HurtNumNode*> crowdNumbers_;
    /// What is drawn above the lane's numbers: pick-ups' figures, the counters and buttons of the strips.
    std::vector<Rect> crowdAbove_;
};

}  // namespace lanehold

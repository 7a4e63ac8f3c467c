#pragma once

#include <map>
#include <string>

#include "engine/base/ObjRef.h"
#include "engine/scene/Node.h"
#include "game/combat/StrongPointFSM.h"
#include "game/config/TeamType.h"
#include "game/monsters/MonsterGrid.h"

namespace lanehold {

class AvatarSkeleton;
class RoadNode;
struct StrongPointAttribute;

/// How many units of each team a site has taken in.
struct StrongPointCountData {
    int playerNum = 0;
    int npcNum = 0;
};

/// A site's view of its lane.
class StrongPointContainer {
public:
    RoadNode* getRoad() const { return road_; }
    void setRoad(RoadNode* road) { road_ = road; }

    /// The team's units between two x in either order, both included, in the grid's order.
    void forEachMonster(TeamType team, float x1, float x2, MonsterVisitor visit) const;

private:
    RoadNode* road_ = nullptr;
};

/// A site on the lane that draws in passing units. The first side to fill its quota scores an occupation point.
class StrongPoint : public Node {
public:
    using State = StrongPointFSM::StrongPointStateBase;
    using StateMap = std::map<StrongPointState, ObjRef<State>>;

    static StrongPoint* create() { return makeAutoreleased<StrongPoint>(); }

    const std::string& getIdx() const { return idx_; }
    void setIdx(const std::string& idx) { idx_ = idx; }
    void setAttribute(const StrongPointAttribute* attribute) { attribute_ = attribute; }
    StrongPointContainer& getContainer() { return container_; }
    /// Null when the row's avatar is missing: the site then works unseen.
    AvatarSkeleton* getAvatar() const { return avatar_; }
    void setAvatar(AvatarSkeleton* avatar);

    /// The catchment, as pixel offsets from the site's x.
    float getLeftRange() const;
    float getRightRange() const;

    bool isAdimitMonster(const std::string& typeName, TeamType team) const;
    int getRemainAdmitNum(TeamType team) const;
    /// A team without a quota is never full.
    bool isAdimitNumFull(TeamType team) const;
    void addAdimitNum(TeamType team, int count);
    void payResetEnemyNum() { count_.npcNum = 0; }
    /// Logs both counts.
    void getEnterNum() const;

    StateMap& getStateMap() { return states_; }
    State* getStateBase(StrongPointState state) { return StrongPointFSM::getState(this, state); }
    State* getCurrentState() const { return currentState_; }
    void setCurrentState(State* state) { currentState_ = state; }

private:
    int getQuota(TeamType team) const;

    std::string idx_;
    const StrongPointAttribute* attribute_ = nullptr;
    AvatarSkeleton* avatar_ = nullptr;
    StrongPointContainer container_;
    StrongPointCountData count_;
    StateMap states_;
    State* currentState_ = nullptr;
};

}  // namespace lanehold

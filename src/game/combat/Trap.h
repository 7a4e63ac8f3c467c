#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/base/ObjRef.h"
#include "engine/scene/Node.h"
#include "game/combat/TrapContainer.h"
#include "game/combat/TrapFSM.h"
#include "game/combat/TrapInfo.h"
#include "game/config/TeamType.h"
#include "game/config/TrapAnimation.h"

namespace lanehold {

class AnimCallbackBase;
class TrapPartSkeleton;
class TrapConfig;

/// One building on the lane: built, preset, temporary, or a team's stronghold. It decides little itself: `TrapFSM` and
/// `TrapController` drive it. `InputCommand::createTrap` makes one from a table row. Its rectangles are in pixels.
class Trap : public Node {
public:
    using StateMap = std::map<TrapState, ObjRef<TrapFSM::StateBase>>;
    using PartVisitor = FunctionRef<void(TrapPartSkeleton*)>;

    static Trap* create() { return makeAutoreleased<Trap>(); }
    Trap();

    // Identity

    const TrapConfig* getConfig() const { return config_; }
    /// Also derives the rectangles, the barrack's capacity and the dead-call ranges from the row.
    void setConfig(const TrapConfig* config);
    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    const std::string& getUpgradeID() const { return upgradeID_; }
    void setUpgradeID(const std::string& upgradeID) { upgradeID_ = upgradeID; }
    TeamType getTeamID() const { return container_.getTeamID(); }
    void setTeamID(TeamType team) { container_.setTeamID(team); }
    TrapContainer& getContainer() { return container_; }
    bool getStronghold() const { return stronghold_; }
    void setStronghold(bool stronghold) { stronghold_ = stronghold; }
    /// Whether a manual trap dropped this one under the player's finger.
    bool getTemp() const { return temporary_; }
    void setTemp(bool temporary) { temporary_ = temporary; }
    bool getMarkToDelete() const { return markToDelete_; }
    void setMarkToDelete(bool mark) { markToDelete_ = mark; }

    // Health

    /// May be below 0.
    int getHealth() const { return health_; }
    void setHealth(int health) { health_ = health; }
    int getMaxHealth() const { return maxHealth_; }
    void setMaxHealth(int health) { maxHealth_ = health; }
    /// The health for which the damage skin was last chosen.
    int getOldHealth() const { return oldHealth_; }
    void setOldHealth(int health) { oldHealth_ = health; }
    /// Truncated; 100 without a maximum.
    int getCurHealthPer() const;
    /// Whether the trap took damage since the HUD last looked.
    bool getHit() const { return hit_; }
    void setHit(bool hit) { hit_ = hit; }
    float getResistance(int attackerCareer) const;

    // The player's hand

    /// The charge of the manual action, 0 to 1.
    float getEnergy() const { return energy_; }
    void setEnergy(float energy) { energy_ = energy; }
    /// Whether the trap recharges and raises the fallen by itself; off while the player operates it.
    bool getResotreEnergy() const { return restoreEnergy_; }
    void setResotreEnergy(bool restore) { restoreEnergy_ = restore; }
    bool getManualTouch() const { return manualTouch_; }
    void setManualTouch(bool held) { manualTouch_ = held; }
    /// The finger's offset from the trap.
    const Vec2& getManualTouchPos() const { return manualTouchPos_; }
    void setManualTouchPos(Vec2 offset) { manualTouchPos_ = offset; }

    // Kinds

    TrapDynamicInfo& getDynamicInfo() { return dynamicInfo_; }
    GoldMineInfo& getGoldMineInfo() { return goldMineInfo_; }
    BuffInfo& getBuffInfo() { return buffInfo_; }
    BarrackInfo& getBarrackInfo() { return barrackInfo_; }
    DeadCallInfo& getDeadCallInfo() { return deadCallInfo_; }
    bool isDeadCallTrap() const;
    /// Whether there is room for one more raised unit and the lane point lies within the automatic range.
    bool isCanAutoDeadCall(Vec2 point) const;
    bool isCanManualDeadCall() const;
    bool isEnergyCanManualDeadCall(float energy) const;
    /// Whether the unit's career is one that the trap reacts to and its x lies strictly inside the active window.
    bool isInActiveWindow(const Monster* unit) const;

    // States

    StateMap& getStateMap() { return states_; }
    TrapFSM::StateBase* getCurrentState() const { return currentState_; }
    void setCurrentState(TrapFSM::StateBase* state) { currentState_ = state; }
    TrapState getState() const { return currentState_ ? currentState_->getState() : TS_Waiting; }

    // Parts. Every walk takes the front parts first.

    void addTrapPart(TrapPartSkeleton* part, bool front);
    int getTrapPartNum(bool front) const { return static_cast<int>(parts(front).size()); }
    /// Null when there is no such part.
    TrapPartSkeleton* getTrapPart(bool front, int index) const;
    void forEachTrapPart(FunctionRef<void(TrapPartSkeleton*, bool front)> visit) const;
    void forEachTrapPart(PartVisitor visitFront, PartVisitor visitBack) const;
    /// The skeleton of every part that has one.
    void forEachSkeleton(FunctionRef<void(SkeletonWrapper*)> visit) const;
    void setAllPartPosition(bool front, Vec2 position);

    /// Forgets who was struck, refills the endurance and resets the parts.
    void reset();
    /// Returns every part's slots to the setup pose.
    void resetPart();
    void playAnimation(TrapAnimation index, AnimCallbackBase* callback = nullptr);
    void setSkin(const std::string& name);
    /// Pops the whole trap.
    void selectAction();

    // Geometry, all relative to the trap's position.

    const Rect& getLocalActiveRect() const { return localActiveRect_; }
    const Rect& getLocalHitRect() const { return localHitRect_; }
    /// The bone "bullet" of the first part that has one.
    bool getFirePoint(Vec2& point, Vec2& direction) const;
    /// A bone of the first part. When it is missing, `point` is still carried from the skeleton's space to the trap's.
    bool getBonePoint(const std::string& name, Vec2& point, Vec2& direction) const;
    /// `point` is in the trap's own space, not the lane's.
    bool isPointInBoundingBox(Vec2 point, const std::string& slotName) const;

private:
    using Parts = std::vector<ObjRef<TrapPartSkeleton>>;

    const Parts& parts(bool front) const { return front ? frontParts_ : backParts_; }

    const TrapConfig* config_ = nullptr;
    TrapContainer container_;
    std::string upgradeID_;
    int id_ = 0;
    bool stronghold_ = false;
    bool temporary_ = false;
    bool markToDelete_ = false;

    int health_ = 100;
    int maxHealth_ = -1;
    int oldHealth_ = 0;
    bool hit_ = false;

    float energy_ = 0;
    bool restoreEnergy_ = true;
    bool manualTouch_ = false;
    Vec2 manualTouchPos_;

    TrapDynamicInfo dynamicInfo_;
    GoldMineInfo goldMineInfo_;
    BuffInfo buffInfo_;
    BarrackInfo barrackInfo_;
    DeadCallInfo deadCallInfo_;

    StateMap states_;
    TrapFSM::StateBase* currentState_ = nullptr;

    Parts frontParts_;
    Parts backParts_;
    Rect localActiveRect_;
    Rect localHitRect_;
};

}  // namespace lanehold

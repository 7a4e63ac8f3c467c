#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/base/FunctionRef.h"
#include "engine/base/ObjRef.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Node.h"
#include "game/config/ForEachFunBase.h"
#include "game/config/LevelConfig.h"
#include "game/config/TeamType.h"
#include "game/monsters/MonsterContainer.h"
#include "game/monsters/MonsterState.h"
#include "game/monsters/Skill.h"

namespace lanehold {

class AvatarSkeleton;
class HaemalStrand;
class MonsterBullet;
class MonsterConfig;
class MonsterUpgradeConfig;
class ResourceManager;
class SkeletonWrapper;
class SpecialEffectInfo;
class Sprite;

namespace MonsterFSM {
class StateBase;
}

/// The career of barricades and the like: never healed, and a blow against one draws no lunge.
inline constexpr int kObstacleCareer = 5;

/// One unit on the lane, of either team. `MonsterController` makes it, the lane owns it and `MonsterFSM` drives it.
/// A pointer to a unit is good for one frame; across frames a unit is named by its id.
class Monster : public Node {
public:
    static constexpr int kSkillSlots = 3;
    /// Stands for "none" in every id and index below; 0 is a valid id.
    static constexpr int kNone = -1;

    /// Indexed by `MonsterState`.
    using StateMap = std::array<ObjRef<MonsterFSM::StateBase>, kMonsterStateCount>;
    using EffectVisitor = FunctionRef<void(SpecialEffectInfo*)>;

    static Monster* create() { return makeAutoreleased<Monster>(); }
    Monster();

    // Identity and configuration.
    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    const MonsterConfig* getConfig() const { return config_; }
    void setConfig(const MonsterConfig* config) { config_ = config; }
    /// Only summoned units have this row; asking any other asserts and gives null.
    const MonsterUpgradeConfig* getUpgradeConfig() const;
    void setUpgradeConfig(const MonsterUpgradeConfig* config) { upgradeConfig_ = config; }
    /// The wave row the unit was spawned from, or a default row. Never null.
    const LevelConfig::EnemyConfig* getLevelNpcConfig() const;
    void setLevelNpcConfig(const LevelConfig::EnemyConfig* row) { waveRow_ = row; }
    const std::string& getUpgradeID() const { return upgradeID_; }
    void setUpgradeID(const std::string& typeName) { upgradeID_ = typeName; }
    const std::string& getNpcName() const { return npcName_; }
    void setNpcName(const std::string& name) { npcName_ = name; }
    int getWaveIndex() const { return waveIndex_; }
    void setWaveIndex(int index) { waveIndex_ = index; }
    bool getHero() const { return hero_; }
    void setHero(bool hero) { hero_ = hero; }
    float getDropOutRatio() const { return dropOutRatio_; }
    void setDropOutRatio(float ratio) { dropOutRatio_ = ratio; }
    int getCarrer() const;
    /// The damage factor against an attacker's career or a trap's type.
    float getResistance(int key) const;
    bool isIgnoreTrapType(int trapType) const;

    // Lane and team.
    MonsterContainer* getContainer() { return &container_; }
    const MonsterContainer* getContainer() const { return &container_; }
    /// The side the unit fights for now: the other one while it is betrayed.
    TeamType getTeamID() const {
        const bool hasOpposite = team_ == TT_Player || team_ == TT_Enemy;
        return betrayed_ && hasOpposite ? getEnemyTeam(team_) : team_;
    }
    /// How many units ahead a walk over the lane's units asks for their memory.
    static constexpr std::size_t kWalkAhead = 4;
    /// Asks for what walks over the lane read of a unit, its place, side and health, ahead of the reading.
    void prefetchForWalk() const {
        prefetchObject(this);
        prefetchObject(&team_);
        prefetchObject(&health_);
    }
    /// The side the unit was made for, betrayed or not.
    TeamType getHomeTeamID() const { return team_; }
    void setTeamID(TeamType team);
    bool getBetrayTeam() const { return betrayed_; }
    void setBetrayTeam(bool betrayed) { betrayed_ = betrayed; }
    /// Changes sides, or changes back: re-files the unit and turns it to walk with its new side.
    void betrayTeam(bool betrayed);
    int getCellIndex() const { return cellIndex_; }
    void setCellIndex(int index) { cellIndex_ = index; }
    bool getMarkToDelete() const { return markToDelete_; }
    void setMarkToDelete(bool mark) { markToDelete_ = mark; }

    // Place and motion.
    using Node::setPosition;
    /// Keeps the unit's grid cell current.
    void setPosition(Vec2 position) override;
    /// Puts the unit at `x` on its own row of the walk band.
    void placeOnRow(float x);
    /// Makes the height at which the unit is now its row.
    void adoptRowFromPosition();
    /// Beyond either end of the lane.
    bool isOffLane() const;
    int getDirection() const { return direction_; }
    void setDirection(int direction) { direction_ = direction; }
    /// Sets the direction and turns the body the same way.
    void face(int direction);
    /// The unit's row, as a share of the walk band's height.
    float getWalkHeight() const { return walkHeight_; }
    void setWalkHeight(float share) { walkHeight_ = share; }
    float getWalkHeightPixel() const;
    /// Knock-back velocity in pixels per second.
    Vec2 getFlySpeed() const { return flySpeed_; }
    void setFlySpeed(Vec2 speed) { flySpeed_ = speed; }
    /// Relative to the unit's position.
    Rect getCollisionRect() const { return kCollisionRect; }
    Vec2 getFloatNumPos() const;
    Vec2 getAddExpNumPos() const { return getFloatNumPos(); }
    /// In world space.
    Vec2 getDropOutPos() const;

    // Looks.
    AvatarSkeleton* getAvatar() const { return avatar_; }
    void setAvatar(AvatarSkeleton* avatar);
    /// The avatar's skeleton view; null when either is missing.
    SkeletonWrapper* getBody() const;
    /// The lane adds the shadow as its own child, so that it stays on the ground.
    Sprite* getShadow() const { return shadow_; }
    float getShadowOffset() const { return shadowOffset_; }
    void setShadow(Sprite* shadow, float offset);
    /// Builds the health bar in the colour of the home team; set the team and the configuration first.
    virtual bool initHaemalStrand(ResourceManager& resources, int level);
    HaemalStrand* getHaemalStrand() const { return healthBar_; }
    void reverseTopInfo(bool reversed);
    /// A bone in the unit's space, mirrored with its facing. False when there is no such bone.
    bool getBonePoint(const std::string& bone, Vec2& point, Vec2& direction) const;
    /// A bone as if the unit faced +x. Without such a bone the outputs stay as they are.
    void getBeHitPos(const std::string& bone, Vec2& point, Vec2& direction) const;
    /// Plays a skill's visual effect once on the body; nothing when it names no file or its skeleton is missing.
    void showEffect(const SkillVisualEffectConfig& effect);

    // Health.
    int getHealth() const { return health_; }
    /// Never stores less than 0.
    void setHealth(int health);
    int getMaxHealth() const { return maxHealth_; }
    void setMaxHealth(int health) { maxHealth_ = health; }
    /// From 0 to 1.
    float getHealthPercent() const;
    bool isDead() const { return health_ < 1; }
    /// Alive, and short of full health.
    bool isWounded() const { return !isDead() && health_ < maxHealth_; }
    bool getResurrection() const { return resurrection_; }

    // State machine.
    MonsterFSM::StateBase* getCurrentState() const { return currentState_; }
    void setCurrentState(MonsterFSM::StateBase* state) { currentState_ = state; }
    /// `Idle` before the machine is started.
    MonsterState getState() const;
    StateMap& getStateMap() { return states_; }
    /// Null for a value that names no state.
    MonsterFSM::StateBase* getStateBase(MonsterState state) const;
    /// Such a unit is on its way out and must not be put into another state.
    bool isDeadOrEscaping() const;
    /// Set while the unit takes part in a merge or a swallow, or is drawn into a strong point.
    bool getMarkToIgnoreStateChange() const { return ignoreStateChange_; }
    void setMarkToIgnoreStateChange(bool mark) { ignoreStateChange_ = mark; }

    // Fighting.
    int getTargetNpcID() const { return targetNpcID_; }
    float getTimeToEndAttackCooldown() const { return attackCooldownEnd_; }
    void setTimeToEndAttackCooldown(float time) { attackCooldownEnd_ = time; }
    /// Sends a new bullet on its way as this unit's, from this unit's row. Null is ignored.
    void launchBullet(MonsterBullet* bullet);
    int getDefensePosX() const { return defenseX_; }
    void setDefenseX(int x) { defenseX_ = x; }
    /// The unit holds its post instead of walking on after a fight.
    bool getIsStay() const { return stay_; }
    void setIsStay(bool stay) { stay_ = stay; }

    // Skills.
    int getNumSkill() const { return kSkillSlots; }
    /// `index` is from 0 to `getNumSkill() - 1`.
    Skill& getSkill(int index) { return skills_[index]; }
    const Skill& getSkill(int index) const { return skills_[index]; }
    float getTimeToNextToBeSkillTarget() const { return nextSkillTargetTime_; }
    void setTimeToNextToBeSkillTarget(float time) { nextSkillTargetTime_ = time; }
    float getTimeToEndCastingWalk() const { return castingWalkEnd_; }
    void setTimeToEndCastingWalk(float time) { castingWalkEnd_ = time; }
    /// Replaces any effect of the same kind.
    void addSkillEffect(const SkillEffect& effect) { skillEffects_[effect.kind] = effect; }
    void removeSkillEffect(int kind) { skillEffects_.erase(kind); }
    void forEachSkillEffect(FunctionRef<void(SkillEffect*)> visit);
    /// Erases the effects for which the visitor answers true.
    void forEachSkillEffect(ForEachFunBase<SkillEffect>* visitor);

    // Status effects: at most one per source, visited in id order, traps first. Every record is undone before it is
    // dropped, except when the unit itself is destroyed.
    void addTrapEffect(int trapID, SpecialEffectInfo* effect);
    void addMonsterEffect(int sourceID, SpecialEffectInfo* effect);
    void removeTrapEffect(int trapID);
    bool hasTrapEffect(int trapID) const { return trapEffects_.contains(trapID); }
    SpecialEffectInfo* getTrapEffectDynamicInfo(int trapID) const;
    void setTrapEffectRemoveTime(int trapID, float time);
    void forEachTrapEffect(EffectVisitor visit) const;
    /// Removes the records for which the visitor answers true.
    void forEachTrapEffect(ForEachFunBase<SpecialEffectInfo>* visitor);
    void forEachMonsterEffect(EffectVisitor visit) const;
    void forEachSpecialEffect(EffectVisitor visit) const;
    void clearSpecialEffect(FunctionRef<bool(int sourceID, SpecialEffectInfo*)> shouldRemove);

    // Barracks.
    int getCurrentBarrackID() const { return currentBarrackID_; }
    void setCurrentBarrackID(int trapID);
    bool isHadEnterBarrack() const { return hadEnterBarrack_; }
    int getGuardBarrackID() const { return guardBarrackID_; }
    void setGuardBarrackID(int trapID) { guardBarrackID_ = trapID; }
    int getGuardBarrackPosIndex() const { return guardPosIndex_; }
    void setGuardBarrackPosIndex(int index) { guardPosIndex_ = index; }

    // Dead-call traps.
    /// The unit was raised by a dead-call trap, automatically or by hand.
    bool getDeadCall() const { return deadCall_; }
    void setDeadCall(bool raised) { deadCall_ = raised; }
    /// The unit is a corpse that a dead-call trap has reserved.
    bool getWaitToDeadCall() const { return waitToDeadCall_; }
    void setWaitToDeadCall(bool reserved) { waitToDeadCall_ = reserved; }
    int getDeadCallTrapID() const { return deadCallTrapID_; }
    void setDeadCallTrapID(int trapID) { deadCallTrapID_ = trapID; }
    /// Marks an automatic raise, which counts against its trap's limit until `releaseAutoDeadCallSpace`.
    void takeAutoDeadCallSpace() { holdsAutoDeadCallSpace_ = true; }
    /// Gives the place back, if the unit still holds one.
    void releaseAutoDeadCallSpace();
    /// Asks the trap that reserved this corpse to raise a unit where it lies.
    void autoDeadCall();

private:
    static constexpr Rect kCollisionRect{-32, 0, 64, 96};

    using EffectMap = std::map<int, ObjRef<SpecialEffectInfo>>;

    void replaceEffect(EffectMap& effects, int sourceID, SpecialEffectInfo* effect);
    void removeEffects(EffectMap& effects, FunctionRef<bool(int, SpecialEffectInfo*)> shouldRemove);

    int id_ = 0;
    const MonsterConfig* config_ = nullptr;
    const MonsterUpgradeConfig* upgradeConfig_ = nullptr;
    const LevelConfig::EnemyConfig* waveRow_ = nullptr;
    std::string upgradeID_;
    std::string npcName_;
    int waveIndex_ = kNone;
    bool hero_ = false;
    float dropOutRatio_ = 0;

    MonsterContainer container_;
    TeamType team_ = TT_Player;
    bool betrayed_ = false;
    int cellIndex_ = kNone;
    bool markToDelete_ = false;

    int direction_ = 1;
    float walkHeight_ = 0;
    Vec2 flySpeed_;

    AvatarSkeleton* avatar_ = nullptr;
    HaemalStrand* healthBar_ = nullptr;
    ObjRef<Sprite> shadow_;
    float shadowOffset_ = 0;

    int health_ = 0;
    int maxHealth_ = 0;
    bool resurrection_ = false;

    StateMap states_;
    MonsterFSM::StateBase* currentState_ = nullptr;
    bool ignoreStateChange_ = false;

    int targetNpcID_ = kNone;
    float attackCooldownEnd_ = 0;
    int defenseX_ = 0;
    bool stay_ = false;

    std::array<Skill, kSkillSlots> skills_;
    float nextSkillTargetTime_ = 0;
    float castingWalkEnd_ = 0;
    std::map<int, SkillEffect> skillEffects_;

    EffectMap trapEffects_;
    EffectMap monsterEffects_;

    int currentBarrackID_ = kNone;
    bool hadEnterBarrack_ = false;
    int guardBarrackID_ = kNone;
    int guardPosIndex_ = 0;

    bool deadCall_ = false;
    bool waitToDeadCall_ = false;
    bool holdsAutoDeadCallSpace_ = false;
    int deadCallTrapID_ = kNone;
};

}  // namespace lanehold

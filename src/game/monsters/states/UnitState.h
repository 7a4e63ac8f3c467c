#pragma once

#include "game/config/AnimType.h"
#include "game/config/MonsterConfig.h"
#include "game/config/Tile.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterFSM.h"

namespace lanehold::MonsterFSM {

using stateMachine::Deadline;

/// The words in which the states are written: their unit, its row, and the moves and tests that many of them share.
class UnitState : public StateBase {
protected:
    Monster& unit() const { return *getOwner(); }
    const MonsterConfig& row() const { return *unit().getConfig(); }
    const MonsterContainer& lane() const { return *unit().getContainer(); }
    float x() const { return unit().getPositionX(); }
    float facing() const { return static_cast<float>(unit().getDirection()); }
    int teamDirection() const { return getTeamDirection(unit().getTeamID()); }
    /// In pixels.
    float attackReach() const { return row().attackDistance * kTile; }
    float viewReach() const { return row().viewDistance * kTile; }

    void play(AnimType animation) const;

    /// Slowed to a standstill.
    bool isFrozen() const;
    bool isAttackReady(float now) const { return unit().getTimeToEndAttackCooldown() < now; }
    MonsterState attackOrWait(float now) const;
    float distanceToStronghold() const;
    bool canAttackStronghold() const { return distanceToStronghold() < attackReach() && !isFrozen(); }

    /// Steps along the unit's row at its walking speed under its speed effects; `direction` is +1 or -1.
    void walk(float direction, float dt) const;
    /// The same, faster, in its facing and at its present height.
    void run(float dt) const;
    void markToDelete() const;
    void markToDeleteIfOffLane() const;

    /// Readies `CastStart` and answers true when one of the unit's skills has a use now.
    bool chooseSkill(float now) const;
    /// Hands the skill slot to `next` and returns `next`.
    MonsterState withSkill(MonsterState next, int slot) const;
};

template <class Self, class Base = UnitState>
using State = stateMachine::Creatable<Self, Base>;

/// Plays one animation for a set time, after which the unit decides anew.
class PauseState : public UnitState {
public:
    MonsterState onTick(float now, float dt) override;

protected:
    void pause(float now, AnimType animation, float seconds);

private:
    Deadline end_;
};

/// A stage of a cast, working on the skill slot that the stage before has handed it.
class SkillState : public UnitState {
protected:
    /// For `onEnter`.
    void takeSlot() { slot_ = getIntValue(kSkillIndex, 0); }
    int slot() const { return slot_; }
    Skill& skill() const { return unit().getSkill(slot_); }
    /// One of the skill's durations; 0 for an empty slot.
    float duration(float SkillConfigBase::*which) const { return skill().config ? skill().config->*which : 0; }
    MonsterState continueWith(MonsterState next) const { return withSkill(next, slot_); }

    /// Ends a merge or a swallow, finished or not: no party that stays in the battle is left frozen or held.
    void releasePartners(float now) const;

private:
    int slot_ = 0;
};

}  // namespace lanehold::MonsterFSM

#pragma once

#include "game/monsters/states/UnitState.h"

namespace lanehold::MonsterFSM {

// A merge and a swallow pull teammates into the caster. However such a cast ends, nobody is left frozen.

/// Held still while a merging unit pulls it in.
class BeMerge final : public State<BeMerge> {
public:
    void onEnter(float now) override;
};

/// Held still while a swallowing unit pulls it in.
class BeSwallow final : public State<BeSwallow> {
public:
    void onEnter(float now) override;
};

/// The stage in which a caster draws its partners in.
class PullState : public SkillState {
protected:
    /// How the partners fared in one step of the pull.
    struct Haul {
        /// Partners that were taken in during this step, and the health of the last of them.
        int arrived = 0;
        int lastHealth = 0;
        int underWay = 0;
    };

    /// Moves each living partner in the state `held` one step closer, at `speed` pixels per second on each axis.
    /// Those that have arrived leave the battle.
    Haul pullPartners(MonsterState held, Vec2 speed, float now, float dt) const;
};

/// Pulls until every partner has arrived.
class Merge final : public State<Merge, PullState> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
    void onHandOver(MonsterState next, float now) override;

private:
    int awaited_ = 0;
};

/// Gives way to the merged unit.
class MergeEnd final : public State<MergeEnd, SkillState> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
    void onHandOver(MonsterState next, float now) override;

private:
    bool raiseMergedUnit(const SkillMerge& merge, float now) const;
};

/// Pulls until a partner has arrived.
class SwallowStart final : public State<SwallowStart, PullState> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
    void onHandOver(MonsterState next, float now) override;
};

/// Heals by a share of what was swallowed.
class SwallowEnd final : public State<SwallowEnd, SkillState> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
};

}  // namespace lanehold::MonsterFSM

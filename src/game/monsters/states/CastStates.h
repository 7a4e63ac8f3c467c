#pragma once

#include "game/monsters/states/UnitState.h"

namespace lanehold::MonsterFSM {

/// Chooses the targets, starts the slot's cooldown and winds up. A cast without a target is given up at no cost.
class CastStart final : public State<CastStart, SkillState> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
    void onHandOver(MonsterState next, float now) override;

private:
    MonsterState raiseShield(const SkillShieldConfig& shield, float now) const;
    MonsterState seizePartners(MonsterState held, MonsterState next, float now) const;

    Deadline end_;
    bool failed_ = false;
};

/// The skill acts on entry.
class Casting final : public State<Casting, SkillState> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;

private:
    Deadline end_;
};

/// Walks behind a shield, pushing enemies along. The shield lasts exactly as long as this state.
class CastingWalk final : public State<CastingWalk, SkillState> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
    void onExit() override;

private:
    void push(Monster* enemy, float now) const;
};

/// The recovery.
class CastEnd final : public State<CastEnd, SkillState> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;

private:
    Deadline end_;
};

}  // namespace lanehold::MonsterFSM

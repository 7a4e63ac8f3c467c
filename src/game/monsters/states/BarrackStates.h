#pragma once

#include "game/monsters/states/UnitState.h"

namespace lanehold::MonsterFSM {

/// A unit inside a barrack. It gives up its place there by whatever way it leaves these states.
class BarrackState : public UnitState {
public:
    void onHandOver(MonsterState next, float now) override;
};

/// Strolls to and fro.
class InBarrackWalk final : public State<InBarrackWalk, BarrackState> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;

private:
    Deadline end_;
};

/// Rests between strolls; a guard stands until it has to leave.
class InBarrackStand final : public State<InBarrackStand, BarrackState> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;

private:
    Deadline end_;
};

}  // namespace lanehold::MonsterFSM

#pragma once

#include "game/monsters/states/UnitState.h"

namespace lanehold::MonsterFSM {

/// The hero walks while a button of its pad is held. It never turns, and on the move attacks only the stronghold.
class HeroMoveState : public UnitState {
public:
    void onEnter(float /*now*/) override { play(AnimType::Walk); }

protected:
    MonsterState step(bool buttonHeld, float direction, float dt) const;
};

/// Advances while the right button is held.
class HeroMoveForward final : public State<HeroMoveForward, HeroMoveState> {
public:
    MonsterState onTick(float now, float dt) override;
};

/// Backs away while the left button is held.
class HeroMoveBackward final : public State<HeroMoveBackward, HeroMoveState> {
public:
    MonsterState onTick(float now, float dt) override;
};

/// The hero waits for a button and fights what comes within reach.
class HeroStand final : public State<HeroStand> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
};

}  // namespace lanehold::MonsterFSM

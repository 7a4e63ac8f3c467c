#pragma once

#include "game/monsters/states/UnitState.h"

namespace lanehold::MonsterFSM {

/// Decides what to do next; the state of a new unit, and the one that most others end in.
class Idle final : public State<Idle> {
public:
    void onEnter(float /*now*/) override {}
    MonsterState onTick(float now, float dt) override;
};

/// Travels towards the enemy until there is something better to do.
class Walk final : public State<Walk> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
};

/// Leaves the battle for good.
class Escape final : public State<Escape> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
};

/// Walks towards its own side until it is off the lane.
class WalkBack final : public State<WalkBack> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
};

/// Holds a post and attacks whoever comes within reach.
class StayDefense final : public State<StayDefense> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
};

/// Runs back to the post.
class BackToPos final : public State<BackToPos> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
    void onExit() override;
};

/// Stands until an enemy comes into view.
class Sleep final : public State<Sleep> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
};

}  // namespace lanehold::MonsterFSM

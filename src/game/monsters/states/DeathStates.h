#pragma once

#include "game/monsters/states/UnitState.h"

namespace lanehold::MonsterFSM {

/// Lies dead, fades and leaves.
class Dead final : public State<Dead> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;

private:
    float endTime_ = 0;
};

/// A raised or merged unit rises.
class DeadCallBorn final : public State<DeadCallBorn, PauseState> {
public:
    void onEnter(float now) override { pause(now, AnimType::Spawn, row().deadCallBornAnimationTime); }
};

}  // namespace lanehold::MonsterFSM

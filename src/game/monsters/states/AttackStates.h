#pragma once

#include <cmath>
#include <optional>

#include "game/monsters/states/UnitState.h"

namespace lanehold::MonsterFSM {

/// Runs at the nearest enemy in view.
class WalkToNpc final : public State<WalkToNpc> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
};

/// Stands until the attack cooldown is over or a skill has a use.
class WaitAttack final : public State<WaitAttack> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
};

/// The wind-up.
class BeforeAttack final : public State<BeforeAttack> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;

private:
    Deadline end_;
};

/// Deals the blow or the shot on entry, lunges after a blow that landed, and recovers.
class AfterAttack final : public State<AfterAttack> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;

private:
    /// The step forward that goes with a blow: when it begins and ends, and how fast.
    struct Lunge {
        float startTime = 0;
        float endTime = 0;
        float speed = 0;
    };

    Lunge planLunge(float now) const;
    void stepLunge(float dt) const;

    void shoot() const;
    std::optional<Vec2> findAimPoint() const;
    void strikeNearest(float now);
    void strikeArea(float now);
    void strike(Monster& enemy, float now);
    /// The near and the far end of the stretch that a blow covers. The choice to strike counts whole pixels, so an
    /// enemy it found in reach may stand up to a pixel beyond the exact reach: the stretch runs on to the next whole
    /// pixel, and the blow takes only what lies in reach as counted there.
    float blowStart() const;
    float blowEnd() const { return x() + facing() * std::ceil(attackReach()); }
    bool isInBlowReach(float wholePixels) const { return wholePixels <= attackReach(); }

    Deadline end_;
    Lunge lunge_;
    bool landed_ = false;
};

}  // namespace lanehold::MonsterFSM

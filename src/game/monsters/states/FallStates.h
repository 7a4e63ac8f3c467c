#pragma once

#include "game/monsters/states/UnitState.h"

namespace lanehold::MonsterFSM {

/// One ballistic step of a thrown unit, which bounces weakly off the lane's ends. True when it has come down on its
/// row, `rowHeight` pixels up the band; the new position may then lie a little below the row.
bool calcFalldown(Vec2 position, Vec2 speed, Vec2& newPosition, Vec2& newSpeed, float dt, const Rect& band,
                  float rowHeight);

/// A flinch, which a unit that is ready to strike back cuts short.
class Injury final : public State<Injury, PauseState> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
};

/// A flinch that runs its full time.
class InjurySerious final : public State<InjurySerious, PauseState> {
public:
    void onEnter(float now) override;
};

/// A unit in the air. Its fly speed is all the state there is, so a new throw simply carries on from where it is.
class FallingState : public UnitState {
public:
    MonsterState onTick(float now, float dt) override;

protected:
    virtual MonsterState land() = 0;
};

/// Knocked off its feet.
class FalldownMinor final : public State<FalldownMinor, FallingState> {
public:
    void onEnter(float /*now*/) override { play(AnimType::FallMinorDown); }

private:
    MonsterState land() override { return MonsterState::StandUpMinor; }
};

/// Gets up from a light fall.
class StandUpMinor final : public State<StandUpMinor, PauseState> {
public:
    void onEnter(float now) override;
};

/// Thrown flat on its back.
class FalldownSerious final : public State<FalldownSerious, FallingState> {
public:
    void onEnter(float /*now*/) override { play(AnimType::FallSeriousDown); }

private:
    MonsterState land() override { return MonsterState::StandupSerious; }
};

/// Blown into the air; the landing costs one health.
class BombFalldown final : public State<BombFalldown, FallingState> {
public:
    void onEnter(float /*now*/) override { play(AnimType::FallSeriousDown); }

private:
    MonsterState land() override;
};

/// Gets up from a heavy fall or a blast.
class StandupSerious final : public State<StandupSerious, PauseState> {
public:
    void onEnter(float now) override;
};

/// Thrown upright; lands on its feet and slides.
class FlyStand final : public State<FlyStand, FallingState> {
public:
    void onEnter(float /*now*/) override { play(AnimType::InjuryMinor); }

private:
    MonsterState land() override;
};

/// Slides to a halt in a frozen pose.
class FlyStandSlide final : public State<FlyStandSlide> {
public:
    void onEnter(float now) override;
    MonsterState onTick(float now, float dt) override;
    void onExit() override;
};

}  // namespace lanehold::MonsterFSM

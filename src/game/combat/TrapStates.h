#pragma once

#include "engine/base/ObjRef.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapFSM.h"
#include "game/config/TrapAnimation.h"
#include "game/core/FixFps.h"

namespace lanehold::TrapFSM {

template <class Self>
using State = stateMachine::Creatable<Self, StateBase>;

/// A state that leads to `kNext` once its time is over.
template <class Self, TrapState kNext>
class TimedState : public State<Self> {
public:
    TrapState onTick(float now, float /*dt*/) override { return end_.isOver(now) ? kNext : TS_Stay; }

protected:
    /// Plays the animation and starts the time.
    void begin(float now, double seconds, TrapAnimation animation) {
        end_.start(now, seconds);
        this->getOwner()->playAnimation(animation);
    }

    stateMachine::Deadline end_;
};

// A striking trap goes round Waiting, WaitHit, BeforeHit, AfterHit (those two once per loop), HitToCooldown, Cooldown
// and CooldownToWait.

/// Looks out for an enemy in the active window; a dead-call trap looks out for corpses instead.
class Waiting final : public State<Waiting> {
public:
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;

private:
    TrapState watchForCorpses();
    TrapState watchForEnemies(float now);
};

/// A trap that does not strike holds its range for the rest of the battle.
class Active final : public State<Active> {
public:
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;
};

/// A short pause, which a bullet trap draws out while too many of its bullets are on the lane.
class WaitHit final : public TimedState<WaitHit, TS_BeforeHit> {
public:
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;

private:
    stateMachine::Deadline nextBulletCount_;
};

/// The wind-up.
class BeforeHit final : public TimedState<BeforeHit, TS_AfterHit> {
public:
    void onEnter(float now) override;
};

/// Strikes on entry: with a bullet, by opening a drop area, or directly.
class AfterHit final : public State<AfterHit> {
public:
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;

private:
    stateMachine::Deadline end_;
};

/// The short pause after the last strike.
class HitToCooldown final : public TimedState<HitToCooldown, TS_Cooldown> {
public:
    void onEnter(float now) override;
};

/// Rests, and then forgets whom the drop area has struck.
class Cooldown final : public TimedState<Cooldown, TS_CooldownToWait> {
public:
    void onEnter(float now) override;
    void onExit() override;
};

/// The short pause before the trap looks out again.
class CooldownToWait final : public TimedState<CooldownToWait, TS_Waiting> {
public:
    void onEnter(float now) override;
};

/// A worn-out trap falls apart.
class HitToBroken final : public TimedState<HitToBroken, TS_Broken> {
public:
    void onEnter(float now) override;
};

/// Stays a ruin, unless it is a stronghold that gets repaired.
class Broken final : public State<Broken> {
public:
    void onEnter(float now) override;
};

// The states that the player's finger, the fallen or an intruder bring about.

/// The player has tapped the trap and has yet to aim it.
class ManualWait final : public TimedState<ManualWait, TS_ManualTempTrap> {
public:
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;
};

/// A temporary trap follows the finger, and stays where the finger leaves it, until the charge is spent.
class ManualTempTrap final : public State<ManualTempTrap> {
public:
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;
    void onExit() override;

private:
    void dropTempTrap(const TrapConfig* config);
    void followFinger(float now);
    void placeTempTrap(float x);
    float fingerX() const;

    ObjRef<Trap> tempTrap_;
    bool released_ = false;
    FixFps ticker_;
};

/// Raises a unit wherever a reserved corpse has faded.
class AutoDeadCall final : public TimedState<AutoDeadCall, TS_Waiting> {
public:
    void onEnter(float now) override;
};

/// Spends the charge on raising units around the finger.
class ManualDeadCall final : public TimedState<ManualDeadCall, TS_Waiting> {
public:
    void onEnter(float now) override;
    void onExit() override;
};

/// An enemy has crossed the barrack's alert line: everyone comes out, and then the door swings.
class Alert final : public TimedState<Alert, TS_Closing> {
public:
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;
    void onExit() override;
};

/// The barrack's door swings shut.
class Closing final : public TimedState<Closing, TS_Closed> {
public:
    void onEnter(float now) override;
};

/// The barrack rests until a tap or a new alert.
class Closed final : public State<Closed> {
public:
    void onEnter(float now) override;
};

}  // namespace lanehold::TrapFSM

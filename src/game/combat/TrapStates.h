#pragma once

#include "engine/base/ObjRef.h"
#include "game/combat/TrapFSM.h"
#include "game/config/TrapAnimation.h"
#include "game/core/FixFps.h"

namespace lanehold {

class TrapConfig;

namespace TrapFSM {

/// A state that leads to the next one once its time is over.
class TimedState : public StateBase {
public:
    explicit TimedState(TrapState next) : next_(next) {}
    TrapState onTick(float now, float /*dt*/) override { return end_.isOver(now) ? next_ : TS_Stay; }

protected:
    /// Plays the animation and starts the time.
    void begin(float now, double seconds, TrapAnimation animation);

    stateMachine::Deadline end_;

private:
    TrapState next_;
};

// A striking trap goes round Waiting, WaitHit, BeforeHit, AfterHit (those two once per loop), HitToCooldown, Cooldown
// and CooldownToWait.

/// Looks out for an enemy in the active window; a dead-call trap looks out for corpses instead.
class Waiting : public StateBase {
public:
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;

private:
    TrapState watchForCorpses();
    TrapState watchForEnemies(float now);
};

/// A trap that does not strike holds its range for the rest of the battle.
class Active : public StateBase {
public:
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;
};

/// A short pause, which a bullet trap draws out while too many of its bullets are on the lane.
class WaitHit : public TimedState {
public:
    WaitHit() : TimedState(TS_BeforeHit) {}
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;

private:
    stateMachine::Deadline nextBulletCount_;
};

class BeforeHit : public TimedState {
public:
    BeforeHit() : TimedState(TS_AfterHit) {}
    void onEnter(float now) override;
};

/// Strikes on entry: with a bullet, by opening a drop area, or directly.
class AfterHit : public StateBase {
public:
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;

private:
    stateMachine::Deadline end_;
};

class HitToCooldown : public TimedState {
public:
    HitToCooldown() : TimedState(TS_Cooldown) {}
    void onEnter(float now) override;
};

class Cooldown : public TimedState {
public:
    Cooldown() : TimedState(TS_CooldownToWait) {}
    void onEnter(float now) override;
    void onExit() override;
};

class CooldownToWait : public TimedState {
public:
    CooldownToWait() : TimedState(TS_Waiting) {}
    void onEnter(float now) override;
};

class HitToBroken : public TimedState {
public:
    HitToBroken() : TimedState(TS_Broken) {}
    void onEnter(float now) override;
};

class Broken : public StateBase {
public:
    void onEnter(float now) override;
};

// The states that the player's finger, the fallen or an intruder bring about.

/// The player has tapped the trap and has yet to aim it.
class ManualWait : public TimedState {
public:
    ManualWait() : TimedState(TS_ManualTempTrap) {}
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;
};

/// A temporary trap follows the finger, and stays where the finger leaves it, until the charge is spent.
class ManualTempTrap : public StateBase {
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

class AutoDeadCall : public TimedState {
public:
    AutoDeadCall() : TimedState(TS_Waiting) {}
    void onEnter(float now) override;
};

class ManualDeadCall : public TimedState {
public:
    ManualDeadCall() : TimedState(TS_Waiting) {}
    void onEnter(float now) override;
    void onExit() override;
};

/// An enemy has crossed the barrack's alert line: everyone comes out, and then the door swings.
class Alert : public TimedState {
public:
    Alert() : TimedState(TS_Closing) {}
    void onEnter(float now) override;
    TrapState onTick(float now, float dt) override;
    void onExit() override;
};

class Closing : public TimedState {
public:
    Closing() : TimedState(TS_Closed) {}
    void onEnter(float now) override;
};

class Closed : public StateBase {
public:
    void onEnter(float now) override;
};

}  // namespace TrapFSM
}  // namespace lanehold

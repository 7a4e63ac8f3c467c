#pragma once

#include "engine/base/Geometry.h"
#include "game/core/StateMachine.h"

namespace lanehold {

class Trap;

enum TrapState : int {
    TS_Waiting = 0,
    TS_Active = 1,
    TS_WaitHit = 2,
    TS_BeforeHit = 3,
    TS_AfterHit = 4,
    TS_HitToCooldown = 5,
    TS_Cooldown = 6,
    TS_CooldownToWait = 7,
    TS_HitToBroken = 8,
    TS_Broken = 9,
    TS_ManualWait = 10,
    TS_ManualTempTrap = 11,
    TS_AutoDeadCall = 12,
    TS_ManualDeadCall = 13,
    TS_Alert = 14,
    TS_Closing = 15,
    TS_Closed = 16,
    TS_Stay = 17,
};

/// The state machine of every trap and stronghold: when it wakes, how it strikes, how long it rests.
namespace TrapFSM {

/// One state of one trap.
class StateBase : public stateMachine::State<Trap, TrapState, TS_Stay> {};

/// Builds the trap's states and enters `TS_Waiting` at time 0. The trap needs its configuration and its lane first.
void initState(Trap* trap);
void enterState(Trap* trap, TrapState state, float now);
void tickState(Trap* trap, float now, float dt);
/// Null for a value without a state.
StateBase* getState(Trap* trap, TrapState state);

/// A rectangle in tiles as lane pixels, counted from `origin`.
Rect getPixelRange(const Rect& rangeInTiles, Vec2 origin);

}  // namespace TrapFSM
}  // namespace lanehold

/*
 * Registers one state object for each phase of a trap and passes entering, ticking and lookup on
 * to the shared state machine. `initState` must run before the other calls that take a trap, since
 * they work on the states it adds. The tile-to-pixel helper stands apart and touches no trap.
 */
#include "game/combat/TrapFSM.h"

#include "game/combat/Trap.h"
#include "game/combat/TrapStates.h"
#include "game/config/Tile.h"

namespace lanehold::TrapFSM {

void initState(Trap* trap) {
    using stateMachine::add;
    trap->setCurrentState(nullptr);
    add<Waiting>(trap, TS_Waiting);
    add<Active>(trap, TS_Active);
    add<WaitHit>(trap, TS_WaitHit);
    add<BeforeHit>(trap, TS_BeforeHit);
    add<AfterHit>(trap, TS_AfterHit);
    add<HitToCooldown>(trap, TS_HitToCooldown);
    add<Cooldown>(trap, TS_Cooldown);
    add<CooldownToWait>(trap, TS_CooldownToWait);
    add<HitToBroken>(trap, TS_HitToBroken);
    add<Broken>(trap, TS_Broken);
    add<ManualWait>(trap, TS_ManualWait);
    add<ManualTempTrap>(trap, TS_ManualTempTrap);
    add<AutoDeadCall>(trap, TS_AutoDeadCall);
    add<ManualDeadCall>(trap, TS_ManualDeadCall);
    add<Alert>(trap, TS_Alert);
    add<Closing>(trap, TS_Closing);
    add<Closed>(trap, TS_Closed);
    // Comes last, because a state has to be added before it can be entered.
    enterState(trap, TS_Waiting, 0);
}

void enterState(Trap* trap, TrapState state, float now) {
    stateMachine::enter(trap, state, now);
}

void tickState(Trap* trap, float now, float dt) {
    stateMachine::tick(trap, now, dt);
}

StateBase* getState(Trap* trap, TrapState state) {
    return stateMachine::find(trap, state);
}

Rect getPixelRange(const Rect& rangeInTiles, Vec2 origin) {
    // Both corner and size are scaled, but only the corner is shifted: a range at (-1, 0) that is
    // 2 tiles wide starts one tile left of `origin` and spans two.
    return Rect::at(rangeInTiles.origin() * kTile + origin, rangeInTiles.size() * kTile);
}

}  // namespace lanehold::TrapFSM

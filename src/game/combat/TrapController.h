#pragma once

#include "engine/base/Geometry.h"
#include "game/combat/TrapFSM.h"

namespace lanehold {

class InGameTowerIcon;
class Monster;
class SpecialEffectInfo;
class Trap;
class BulletConfig;

/// A trap's work outside its state machine: its upkeep, and what its hit does to a unit.
class TrapController {
public:
    TrapController() = delete;

    /// Charges the trap and runs a stronghold's damage skin, a barrack's guards and a mine's income.
    static void tickTrap(float now, float dt, Trap* trap);

    /// Strikes one unit; `bullet` is null for a strike without one. `hit` says whether the strike took effect.
    /// The result is false only when the unit ignores this type of trap, so that a bullet flies on past it.
    static bool applyHitEffect(Trap* trap, Monster* unit, const BulletConfig* bullet, bool explosion, float now,
                               bool& hit);

    static void onRemoveTrap(Trap* trap);
    /// Undoes what a status effect of any source did to the unit. Runs just before the unit drops the record.
    static void onBeforeRemoveEffect(Monster* unit, SpecialEffectInfo* effect);
};

/// The barrack's guards on the lane, inside or out.
int getGuardNum(Trap* barrack);
/// The units sheltering in the barrack, its guards apart.
int getMonsterNumInBarrack(Trap* barrack);
/// The lowest guard position that no guard stands on, or -1.
int getEmptyPosInBarrack(Trap* barrack);
/// A guard position as an offset from the barrack.
Vec2 getPosInBarrack(Trap* barrack, int position);

/// The trap's icon on the battle screen; null when it has none.
InGameTowerIcon* findTowerIcon(const Trap* trap);

using TrapFSM::getPixelRange;

}  // namespace lanehold

#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

// The arithmetic that units, bullets and skills share. Damage is single precision and truncated after every factor.

namespace lanehold {

class Monster;
class Trap;
enum FloatNumType : int;

/// How a knock-back throws its victim, as the tables number it.
enum FlyType : int { FT_None = -1, FT_FlyStand = 0, FT_FalldownMinor = 1, FT_FalldownSerious = 2, FT_BombFalldown = 3 };

/// One step of a damage calculation.
constexpr int scaleDamage(int damage, float factor) {
    return static_cast<int>(static_cast<float>(damage) * factor);
}

/// The attacker's raw attack value, before any factor.
int rollAttack(const Monster* attacker);
/// The same for a trap; negative for one that heals.
int rollAttack(const Trap* trap);

/// Shows a number over the unit that drifts the way the unit would be thrown.
void showFloatNum(Monster* unit, int value, FloatNumType type);
/// Counts a death for the player's kill goal and the kills by career.
void bookKillByPlayer(const Monster* victim);

/// One unit's blow on another, with its spark, number, drops and statistics. A null, dead or frozen target takes
/// nothing.
void hitTargetHealth(Monster* target, Monster* attacker, float scale);
/// One unit's blow on a building, which breaks at 0 health.
void hitTrap(Trap* trap, Monster* attacker, float now);
/// A positive amount heals, though never the dead; a negative one hurts. Nothing is counted.
void changeMonsterSelfHealth(float now, Monster* unit, int amount);

/// Throws the target back the way it came with that probability, or else makes it flinch. `flySpeed` is in tiles per
/// second and `attacker` may be null. A frozen target, or one shielded against the attacker, stays as it is.
void hitMonsterFly(float now, Monster* target, Monster* attacker, float probability, const Vec2& flySpeed, int flyType);
/// Blasts the unit into the air whatever its shield. `speed` is in tiles per second.
void bombMonsterFly(float now, Monster* unit, const Vec2& speed);
/// Enters the state of the fly type, if it names one, and gives the unit that velocity in pixels per second.
/// The frozen, the dead and the escaping stay as they are.
void throwMonster(float now, Monster* unit, int flyType, Vec2 velocity);
/// Whether a light hit interrupts what the unit is doing.
bool isCanFlinch(Monster* unit);

/// False for the dead, the airborne, and units in a merge or a swallow.
bool isCanHitMonster(Monster* unit);
bool isUseShieldForMonster(int attackerCareer, Monster* target);
/// Always true: the lane has one floor.
bool isSameFloorWithTarget(Monster* unit);
/// Whether the unit's chosen target is a living enemy ahead of it.
bool isCanHitTarget(Monster* unit);

// Modifiers. Each is a product that starts at 1.

/// The factor on the damage that the unit takes while shielded.
float getInjuryScale(Monster* unit);
/// The factor on the damage that the unit deals.
float getEffectHitScale(Monster* unit);
float getEffectScale(Monster* unit);
Color3 getEffectColor(Monster* unit);
float getMoveSpeedScale(Monster* unit);

}  // namespace lanehold

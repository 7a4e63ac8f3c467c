#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace lanehold {

class Monster;
class AttachEffect;

/// Drops that act at once instead of flying to a counter: they pay, end the summon cooldowns, or drop a missile.
class SpecialItemController {
public:
    SpecialItemController() = delete;

    /// The next missile's id. Ids are negative, so that they never meet a unit's id among the sources of an effect.
    static inline int minSpecialItemID = -1;

    /// Picks up an item that lay at a lane point.
    static void createItem(const Vec2& position, const std::string& bulletName, bool isReduceCD, float now, int value);
    static void resetBuildMonsterCD(float now);

    // What a missile's explosion does to one unit.

    static void applyEffect(float now, Monster* unit, const AttachEffect* effect, int itemID, int damageValue);
    /// Hurts and throws, but always leaves one more point of health than the damage would: it never kills.
    static void hitNPCFly(Monster* unit, float now, float probability, const Vec2& flySpeed, int flyType, int damage);
    static void bombNPC(Monster* unit, float now, int damage);
    static void cureMonster(Monster* unit, float now, int amount);
    /// Books a bomb's hit: kill goals, drops and star conditions.
    static void calDropOutStarData(int newHealth, int dealt, int damage, Monster* unit);
};

}  // namespace lanehold

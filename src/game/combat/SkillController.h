#pragma once

#include "engine/base/Geometry.h"

namespace lanehold {

class Monster;
class Trap;

/// What a skill does. The casting states decide when.
class SkillController {
public:
    SkillController() = delete;

    /// Chooses the slot's targets as a cast starts and returns how many its list then holds.
    /// A merge or a swallow freezes the caster and its target; whoever ends the cast thaws them.
    static int addSkillTarget(Monster* caster, int slot, float now);
    /// Lets the skill act, and empties the target list unless it is a merge.
    static void useSkillDelay(Monster* caster, int slot, float now);

    // Moments at which a skill could act. No kind of skill does.

    static void onTrapActive(Monster* /*unit*/, Monster* /*trigger*/, Trap* /*trap*/, float /*now*/) {}
    static void onEnterFloor() {}
    static void onRage() {}
    static float getCastEndTime() { return 0; }
    static bool onNearToEscape() { return false; }
    static bool onTickWalk() { return true; }
};

/// The start velocity of a lob whose apex lies one tile above the higher of its two ends. `gravity` is positive.
Vec2 getBulletStartSpeed(Vec2 source, Vec2 target, float gravity);

}  // namespace lanehold

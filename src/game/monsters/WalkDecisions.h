#pragma once

namespace lanehold {

class Monster;
class MonsterContainer;
class Trap;

/// How far ahead of `x` the enemy's stronghold stands: negative once passed, and out of any reach when there is none.
float getDistToEnemyStronghold(const MonsterContainer* container, float x);

/// An own barrack that would take in a unit standing at `x`, or null. Of overlapping ones, the last on the lane.
Trap* testEnterBarrack(const MonsterContainer* container, float x);

/// Puts every open enemy barrack on alert whose alert line lies behind a unit at `x`.
void testAndAlertBarrack(float now, const MonsterContainer* container, float x);

/// The first skill slot that is ready and has a use, or -1. Each slot is examined at most ten times a second.
int isCanUseSkillWhenWalk(float now, Monster* unit);

}  // namespace lanehold

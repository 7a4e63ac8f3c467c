#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "game/config/TeamType.h"

namespace lanehold {

class Monster;
class MonsterContainer;
class SkillAbsorbConfig;

/// How far apart two x positions are, without the fraction of a pixel.
inline float wholeDistance(float x1, float x2) {
    return std::abs(std::trunc(x1 - x2));
}

// Each query reads the living units between x1 and x2, given in either order. Distances are whole pixels, and a tie
// goes to the unit that the grid lists first.

/// The id of the unit of `team` (`TT_Both`: the asker's side, then the other) nearest to `x`, or -1.
/// `outDistance` may be null; it gets 0 when nobody is found.
int getMinDistMonster(const MonsterContainer* asker, float x, float x1, float x2, float* outDistance, TeamType team);

/// The same among the units other than `self` whose row is named in `names` and that are free to change state.
int getMinDistTargetMonster(const Monster* self, const MonsterContainer* asker, float x, float x1, float x2,
                            float* outDistance, TeamType team, const std::vector<std::string>& names);

/// The wounded unit of `team` with the smallest share of its health, obstacles aside; or null.
Monster* getMinHealthMonster(const MonsterContainer* asker, float x, float x1, float x2, TeamType team);

/// Whether a wounded teammate that a skill may pick stands within `distance` pixels ahead of `x`.
bool hasNotFullHealthTeammate(const MonsterContainer* asker, float x, float distance, float now);

/// The nearest enemy that a unit has found in front of it.
struct Sighting {
    int id = -1;
    float distance = 0;

    bool found() const { return id >= 0; }
    bool isCloserThan(float pixels) const { return found() && distance < pixels; }
};

/// Looks for the nearest enemy up to `tiles` ahead in the unit's facing.
Sighting findEnemyAhead(const Monster& unit, float tiles);

/// The same in the direction in which the unit's side advances, whichever way it faces.
Sighting findEnemyUpLane(const Monster& unit, float tiles);

/// The nearest teammate that the unit's merge or swallow could take, or null.
Monster* findPartner(const Monster& unit, const SkillAbsorbConfig& skill);

}  // namespace lanehold

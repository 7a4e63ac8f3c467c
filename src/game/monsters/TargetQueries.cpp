/*
 * Answers who is nearest, who is weakest and who needs healing within a stretch of the lane. The
 * nearest-unit queries all end in findNearest, which takes the extra condition as a callback; the
 * functions for a single unit only work out the stretch and the team. Nothing here changes a unit,
 * so the calls may come in any order.
 */
#include "game/monsters/TargetQueries.h"

#include "game/config/MonsterConfig.h"
#include "game/config/SkillConfig.h"
#include "game/config/Tile.h"
#include "game/core/Utility.h"
#include "game/monsters/Monster.h"

namespace lanehold {
namespace {

constexpr float kBeyondAnyLane = 99999;

int findNearest(const MonsterContainer& asker, float x, float x1, float x2, float* outDistance, TeamType team,
                FunctionRef<bool(const Monster&)> qualifies) {
    const Monster* best = nullptr;
    float bestDistance = kBeyondAnyLane;
    // The strict comparison lets the first of two equally near units win: at 10.2 and 10.9 pixels
    // both count as 10, and the one visited first stays. The cheap distance test comes before the
    // callback, which may compare names.
    const auto consider = [&](const Monster* unit) {
        const float distance = wholeDistance(unit->getPositionX(), x);
        if (distance < bestDistance && !unit->isDead() && qualifies(*unit)) {
            best = unit;
            bestDistance = distance;
        }
    };

    // The grid walk is split by side relative to the asker, so a team value has to be translated
    // into teammates or enemies first. With TT_Both the teammates are visited first and therefore
    // win ties against enemies.
    const bool ownSide = team == asker.getTeamID();
    if (team == TT_Both || ownSide) asker.forEachTeammate(x1, x2, consider);
    if (team == TT_Both || !ownSide) asker.forEachEnemy(x1, x2, consider);

    if (outDistance) *outDistance = best ? bestDistance : 0;
    return best ? best->getID() : Monster::kNone;
}

Sighting findNearestEnemy(const Monster& unit, int direction, float tiles) {
    const float x = unit.getPositionX();
    // The stretch starts at the unit itself and runs one way only, so an enemy even slightly
    // behind it is not seen.
    const float far = x + static_cast<float>(direction) * tiles * kTile;
    Sighting enemy;
    enemy.id = getMinDistMonster(unit.getContainer(), x, x, far, &enemy.distance, getEnemyTeam(unit.getTeamID()));
    return enemy;
}

}  // namespace

int getMinDistMonster(const MonsterContainer* asker, float x, float x1, float x2, float* outDistance, TeamType team) {
    return findNearest(*asker, x, x1, x2, outDistance, team, [](const Monster&) { return true; });
}

int getMinDistTargetMonster(const Monster* self, const MonsterContainer* asker, float x, float x1, float x2,
                            float* outDistance, TeamType team, const std::vector<std::string>& names) {
    return findNearest(*asker, x, x1, x2, outDistance, team, [&](const Monster& unit) {
        return &unit != self && !unit.getMarkToIgnoreStateChange() && isInArray(names, unit.getConfig()->name);
    });
}

Monster* getMinHealthMonster(const MonsterContainer* asker, float /*x*/, float x1, float x2, TeamType team) {
    Monster* best = nullptr;
    // Starting at 1 with a strict comparison leaves out units at full health; when nobody is below
    // that, the answer is null.
    float bestShare = 1;
    asker->forEachMonster(team, x1, x2, [&](Monster* unit) {
        if (unit->isDead() || unit->getCarrer() == kObstacleCareer) return;
        if (const float share = unit->getHealthPercent(); share < bestShare) {
            best = unit;
            bestShare = share;
        }
    });
    return best;
}

bool hasNotFullHealthTeammate(const MonsterContainer* asker, float x, float distance, float now) {
    const float far = x + static_cast<float>(getTeamDirection(asker->getTeamID())) * distance;
    bool found = false;
    asker->forEachTeammate(x, far, [&](const Monster* unit) {
        // A unit chosen by a recent cast carries a time in the future and is passed over until the
        // clock is beyond it, which keeps several healers from picking the same one.
        if (unit->isWounded() && unit->getTimeToNextToBeSkillTarget() < now) found = true;
    });
    return found;
}

Sighting findEnemyAhead(const Monster& unit, float tiles) {
    return findNearestEnemy(unit, unit.getDirection(), tiles);
}

Sighting findEnemyUpLane(const Monster& unit, float tiles) {
    return findNearestEnemy(unit, getTeamDirection(unit.getTeamID()), tiles);
}

Monster* findPartner(const Monster& unit, const SkillAbsorbConfig& skill) {
    const MonsterContainer* lane = unit.getContainer();
    const float x = unit.getPositionX();
    // Both offsets are added along the x axis, whichever way the unit faces: at x 500, offsets of
    // -100 and 200 search from 400 to 600.
    const float left = x + static_cast<float>(skill.triggerDistanceMin);
    const float right = x + static_cast<float>(skill.triggerDistanceMax);
    const int id = getMinDistTargetMonster(&unit, lane, x, left, right, nullptr, unit.getTeamID(), skill.targetIDs);
    return lane->findMonster(id);
}

}  // namespace lanehold

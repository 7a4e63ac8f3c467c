/*
 * Holds the checks a walking unit makes about its surroundings: the distance to the enemy
 * stronghold, barracks to enter or alarm, and a skill worth casting. The skill check goes through
 * the slots in order and asks hasUse, which relies on the target queries. Two of the functions
 * leave traces: testAndAlertBarrack changes the state of barracks, and isCanUseSkillWhenWalk moves
 * each examined slot's next check time.
 */
#include "game/monsters/WalkDecisions.h"

#include "game/combat/Trap.h"
#include "game/combat/TrapFSM.h"
#include "game/config/MonsterConfig.h"
#include "game/config/Tile.h"
#include "game/config/TrapConfig.h"
#include "game/monsters/Monster.h"
#include "game/monsters/TargetQueries.h"

namespace lanehold {
namespace {

constexpr float kNoStronghold = 1e9f;
constexpr float kSkillCheckInterval = 0.1f;

// The kind of configuration decides the question asked. An empty slot has a null configuration,
// which fails every cast and ends at false.
bool hasUse(const Skill& skill, const Monster& unit, float now) {
    if (const auto* heal = skill.configAs<SkillAddHealthConfig>()) {
        return hasNotFullHealthTeammate(unit.getContainer(), unit.getPositionX(), heal->distance * kTile, now);
    }
    if (const auto* shield = skill.configAs<SkillShieldConfig>()) {
        // Two limits apply: the enemy must be found within the shield's own distance and also be
        // nearer than the unit's attack distance, so the smaller one decides.
        return findEnemyUpLane(unit, shield->distance).isCloserThan(unit.getConfig()->attackDistance * kTile);
    }
    if (const auto* shot = skill.configAs<SkillBullet>()) {
        return findEnemyAhead(unit, shot->distance).isCloserThan(shot->distance * kTile);
    }
    if (const auto* bigHit = skill.configAs<SkillBigHit>()) {
        return findEnemyAhead(unit, bigHit->triggerDistance).found();
    }
    if (const auto* merge = skill.configAs<SkillMerge>()) return findPartner(unit, *merge) != nullptr;
    if (const auto* swallow = skill.configAs<SkillSwallow>()) {
        // The health test comes first and spares the partner search while the unit is still too
        // healthy to swallow.
        return swallow->thresholdPercent > unit.getHealthPercent() && findPartner(unit, *swallow);
    }
    return false;
}

bool isOpenAndCalm(Trap& trap) {
    return trap.getConfig()->barrack.bEnable && trap.getBarrackInfo().getOpen() && !trap.getBarrackInfo().getAlart();
}

}  // namespace

float getDistToEnemyStronghold(const MonsterContainer* container, float x) {
    const Trap* stronghold = container->getEnemyStronghold();
    if (!stronghold) return kNoStronghold;
    // The team's direction turns the difference into a distance ahead for either side: advancing
    // left from x 300 towards a stronghold at 100 gives (100 - 300) * -1 = 200.
    return (stronghold->getPositionX() - x) * static_cast<float>(getTeamDirection(container->getTeamID()));
}

Trap* testEnterBarrack(const MonsterContainer* container, float x) {
    Trap* shelter = nullptr;
    container->forEachBarrack([&](Trap* trap) {
        if (trap->getTeamID() != container->getTeamID() || !isOpenAndCalm(*trap)) return;
        const auto& barrack = trap->getConfig()->barrack;
        const bool inRange = trap->getPositionX() + barrack.rangeLeft * kTile < x &&
                             x < trap->getPositionX() + barrack.rangeRight * kTile;
        if (inRange && !trap->getBarrackInfo().isFull()) shelter = trap;
    });
    return shelter;
}

void testAndAlertBarrack(float now, const MonsterContainer* container, float x) {
    const TeamType team = container->getTeamID();
    container->forEachBarrack([&](Trap* trap) {
        // A barrack already on alert fails isOpenAndCalm, so it does not enter the alert state
        // again on each call.
        if (trap->getTeamID() == team || !isOpenAndCalm(*trap)) return;
        const float line = trap->getPositionX() + trap->getConfig()->barrack.alertLine * kTile;
        if (getTeamDirection(team) > 0 ? x > line : x < line) TrapFSM::enterState(trap, TS_Alert, now);
    });
}

int isCanUseSkillWhenWalk(float now, Monster* unit) {
    if (unit->getMarkToIgnoreStateChange()) return Monster::kNone;
    for (int slot = 0; slot < unit->getNumSkill(); ++slot) {
        Skill& skill = unit->getSkill(slot);
        // Both comparisons are strict, so a slot becomes usable only once the clock has passed its
        // times, not at the exact moment.
        if (skill.readyTime >= now || skill.nextCheckTime >= now) continue;
        // The next check is booked before the search, so a search that finds nothing also waits.
        // Slots after a successful one are not examined and keep their times.
        skill.nextCheckTime = now + kSkillCheckInterval;
        if (hasUse(skill, *unit, now)) return slot;
    }
    return Monster::kNone;
}

}  // namespace lanehold

/*
 * Keeps targets as ids and looks each one up again on every visit, so no unit pointer is held
 * between visits.
 */
#include "game/monsters/Skill.h"

#include "game/monsters/MonsterContainer.h"

namespace lanehold {

void Skill::forEachTarget(MonsterVisitor visit) const {
    for (const int id : targetIDs) {
        if (Monster* target = container->findMonster(id)) visit(target);
    }
}

void Skill::forEachTarget(ForEachFunBase<Monster>* visitor) const {
    forEachTarget([visitor](Monster* target) { (*visitor)(target); });
}

}  // namespace lanehold

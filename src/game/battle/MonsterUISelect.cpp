/*
 * Turns a pick on the summon bar into a build command that carries the battle's current time and
 * lane, and returns that command's result.
 */
#include "game/battle/MonsterUISelect.h"

#include "game/battle/InputCommand.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/shell/AnalyticsManager.h"

namespace lanehold {

bool MonsterUISelect::onSelect(int monsterIdx, int slot) {
    // Reported before the command runs, so the report does not depend on its result.
    AnalyticsManager::reportOnce("firstUseSoldier", AnalyticsManager::onFirstUseSoldier);
    const RoadLevelLayer* battle = RoadLevelLayer::shared();
    return InputCommand::buildMonster(battle->getCurTime(), monsterIdx, slot, battle->getRoad());
}

}  // namespace lanehold

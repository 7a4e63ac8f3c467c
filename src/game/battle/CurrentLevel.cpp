/*
 * Answers questions about the current level from two sources: the choice in the player's profile,
 * looked up in the chapter tables, and the row bound to the battle data. The profile lookup can
 * come back null, which isCurrentLevelPlayable checks for. levelRow dereferences its pointer
 * unchecked, so a row must be bound before it is called.
 */
#include "game/battle/CurrentLevel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/config/ConfigManager.h"
#include "game/config/RoadSceneLayersConfig.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"

namespace lanehold {
namespace {

// Missing scenery counts as having no lane, just like scenery in which no layer sets bRoad.
bool hasLane(const LevelAttributeItem& row) {
    const RoadSceneLayersConfig* scenery = ConfigManager::shared()->getRoadSceneLayersConfig(row.layersName);
    return scenery && std::ranges::any_of(scenery->layers, [](const auto& layer) { return layer.bRoad; });
}

}  // namespace

const LevelAttributeItem* findCurrentLevelRow() {
    const BattleLevel& level = *PlayerInfo::shared()->battleLevel;
    const LevelAttributeConfig* chapter = ConfigManager::shared()->getLevelAttributeCfg(level.bigLevel);
    return chapter ? chapter->getLevelAttributeItem(level.smallLevel, level.levelDifficulty) : nullptr;
}

bool isCurrentLevelPlayable() {
    const LevelAttributeItem* row = findCurrentLevelRow();
    if (row && hasLane(*row)) return true;

    const BattleLevel& level = *PlayerInfo::shared()->battleLevel;
    logLine("level %d-%d at difficulty %d has no %s", level.bigLevel, level.smallLevel, level.levelDifficulty,
            row ? "lane among its scene layers" : "attribute row");
    return false;
}

const LevelAttributeItem& levelRow() {
    return *BattleLevelDataManager::shared()->getLevelAttribute();
}

bool isCardLevel() {
    return BattleLevelDataManager::shared()->getCardConfig() != nullptr;
}

bool isTutorialStage(int stage) {
    const BattleLevel& level = *PlayerInfo::shared()->battleLevel;
    return level.bigLevel == 1 && level.smallLevel == stage && level.levelDifficulty == LD_Easy;
}

// Chapter and difficulty are not compared, so stage 2 of a later chapter counts as well while
// teach2 is 0.
bool isTrapTutorialPending() {
    const PlayerInfo& player = *PlayerInfo::shared();
    return player.battleLevel->smallLevel == kTrapTutorialStage && player.teach2 == 0;
}

}  // namespace lanehold

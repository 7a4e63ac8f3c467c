#include "pilot/Tactics.h"

#include <algorithm>
#include <ranges>

#include "game/config/ConfigManager.h"
#include "game/config/GameEndConditionConfig.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/StarEvaluationConfig.h"
#include "game/core/Utility.h"
#include "pilot/Navigation.h"

namespace lanehold {
namespace {

using Names = std::vector<std::string>;

/// Moves those of `wanted` that the list holds to its front.
void prefer(Names& list, const Names& wanted) {
    std::ranges::stable_partition(list, [&](const std::string& name) { return isInArray(wanted, name); });
}

void shun(Names& list, const Names& unwanted) {
    std::erase_if(list, [&](const std::string& name) { return isInArray(unwanted, name); });
}

void bendTowards(Tactics& tactics, const StarEvaluationCondition& star) {
    const Names& buildings = star.condition4;
    const Names& soldiers = star.condition5;
    const auto goal = static_cast<std::size_t>(star.goal);
    switch (star.conditionType) {
        case SCT_SummonsAtMost:
            if (star.condition2 == 0) {
                tactics.soldiers = soldiers;
            } else {
                shun(tactics.soldiers, soldiers);
            }
            break;
        case SCT_BuildsAtMost: tactics.ringBuilds.resize(std::min(tactics.ringBuilds.size(), goal)); break;
        case SCT_BuildsAtLeast:
            if (!buildings.empty()) tactics.ringBuilds.insert(tactics.ringBuilds.begin(), goal, buildings.front());
            break;
        default: prefer(tactics.soldiers, soldiers); prefer(tactics.buildings, buildings);
    }
}

}  // namespace

Tactics Tactics::plain(int stage) {
    Tactics tactics{.soldiers = {"thorn", "stump", "boar", "toad", "shroom", "wisp", "shell", "sprout"},
                    .buildings = {"flame", "totem", "stakes", "lodge", "hive", "slinger", "thumper", "sapwell"},
                    .ringBuilds = {"sapwell", "slinger", "thumper"}};
    const LevelAttributeItem* row = findStageRow(stage);
    if (!row) return tactics;

    shun(tactics.soldiers, row->monstersFilter);
    const GameEndCondition* goal = ConfigManager::shared()->getGameEndCondition(row->endConditionIdx);
    if (goal && goal->ourCountType == GCT_ResourceGathered) prefer(tactics.buildings, {"sapwell"});
    if (goal && !goal->strongPointIdxs.empty()) prefer(tactics.soldiers, {"sprout"});
    return tactics;
}

Tactics Tactics::forStars(int stage) {
    Tactics tactics = plain(stage);
    const LevelAttributeItem* row = findStageRow(stage);
    if (!row) return tactics;

    for (const std::string& id : {row->starCondition.first, row->starCondition.second, row->starCondition.third}) {
        if (const auto* star = ConfigManager::shared()->getStarEvaluationCondition(id)) bendTowards(tactics, *star);
    }
    return tactics;
}

}  // namespace lanehold

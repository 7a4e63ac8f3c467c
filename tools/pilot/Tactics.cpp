/*
 * Builds the plan for a stage in layers: fixed lists in order of preference, then the newest
 * unlocks, then what the stage forbids and its goal asks for, and last, if wanted, its stars. The
 * order within a list carries the preference, so most layers only reorder or remove names. Later
 * layers win over earlier ones.
 */
#include "pilot/Tactics.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "game/config/ConfigManager.h"
#include "game/config/GameEndConditionConfig.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/MonsterConfig.h"
#include "game/config/StarEvaluationConfig.h"
#include "game/core/Utility.h"
#include "pilot/Navigation.h"

namespace lanehold {
namespace {

using Names = std::vector<std::string>;

/// Moves those of `wanted` that the list holds to its front.
void prefer(Names& list, const Names& wanted) {
    // The partition is stable, so both groups keep the list's own order, not that of `wanted`: {a,
    // b, c, d} with {d, b} wanted becomes {b, d, a, c}. A wanted name that the list lacks is not
    // added.
    std::ranges::stable_partition(list, [&](const std::string& name) { return isInArray(wanted, name); });
}

void shun(Names& list, const Names& unwanted) {
    std::erase_if(list, [&](const std::string& name) { return isInArray(unwanted, name); });
}

int findLastOwnedRow(UpgradeTab tab) {
    // Searches from the end and stops at row 0 without asking whether that one is owned.
    int row = UpgradeLine::rowCount(tab) - 1;
    while (row > 0 && !isOwned(tab, row)) --row;
    return row;
}

/// Nobody leaves a new toy at home. The later rows of a tab are the later to unlock.
void preferNewest(Names& list, UpgradeTab tab) {
    // The newest row is worked out once, in the capture, rather than for every name. If no name
    // has that row, the list stays as it is.
    std::ranges::stable_partition(
        list, [tab, newest = findLastOwnedRow(tab)](const std::string& name) { return rowOf(tab, name) == newest; });
}

bool namesHero(const Names& soldiers) {
    return std::ranges::any_of(soldiers, [](const std::string& name) {
        const MonsterConfig* row = ConfigManager::shared()->getMonsterConfig(name);
        return row && row->bUserControl;
    });
}

/// The stars that a player meets by leaving something out, which weakens the army.
bool isRestraint(const StarEvaluationCondition& star) {
    const StarConditionType kind = star.conditionType;
    // Spending counts as restraint only when `condition2` is 0, the same case in which
    // `bendTowards` sets a limit on sap.
    return kind == SCT_SummonsAtMost || kind == SCT_BuildsAtMost || (kind == SCT_ResourceSpent && star.condition2 == 0);
}

void bendTowards(Tactics& tactics, const StarEvaluationCondition& star, int place) {
    const Names& buildings = star.condition4;
    const Names& soldiers = star.condition5;
    const auto goal = static_cast<std::size_t>(star.goal);
    switch (star.conditionType) {
        case SCT_SummonsAtMost:
            // With `condition2` at 0 the star's soldiers become the whole list. Otherwise the goal
            // limits the number of summons if no soldier is named, and the named ones stay out if
            // some are.
            if (star.condition2 == 0) {
                tactics.soldiers = soldiers;
            } else if (soldiers.empty()) {
                tactics.mostSummons = star.goal;
                shun(tactics.soldiers, {"sprout"});
            } else {
                shun(tactics.soldiers, soldiers);
            }
            break;
        case SCT_ResourceSpent:
            // The limit lies one below the goal: a goal of 300 allows 299.
            if (star.condition2 == 0) tactics.mostSap = star.goal - 1;
            break;
        // The minimum keeps `resize` from padding the list with empty names: a goal of 2 cuts four
        // builds to the first two, and a goal of 6 leaves all four.
        case SCT_BuildsAtMost: tactics.ringBuilds.resize(std::min(tactics.ringBuilds.size(), goal)); break;
        case SCT_BuildsAtLeast:
            // A goal of 2 for "hive" puts two hives ahead of the builds already planned.
            if (!buildings.empty()) tactics.ringBuilds.insert(tactics.ringBuilds.begin(), goal, buildings.front());
            break;
        case SCT_ResourceCollected:
            if (star.condition2 != 0) tactics.pickUpStar = place;
            break;
        case SCT_Kills:
        case SCT_Damage:
            if (namesHero(soldiers)) tactics.heroStar = place;
            // A star for kills or damage also needs the units it names at the front, hero or not.
            [[fallthrough]];
        default: prefer(tactics.soldiers, soldiers); prefer(tactics.buildings, buildings);
    }
}

}  // namespace

int rowOf(UpgradeTab tab, const std::string& name) {
    return tab == Tab_Soldiers ? ConfigManager::shared()->getMicIdx(name) : UpgradeLine::rowOfTrap(name);
}

bool isOwned(UpgradeTab tab, int row) {
    const std::optional<UpgradeLine> line = UpgradeLine::at(tab, row);
    // A row that has no line counts as not owned.
    return line && !line->isFirstLevelLocked();
}

Tactics Tactics::plain(int stage) {
    Tactics tactics{.soldiers = {"thorn", "stump", "boar", "sprout", "shroom", "wisp", "shell", "toad"},
                    .buildings = {"flame", "stakes", "slinger", "thumper", "sapwell", "hive", "lodge", "totem"},
                    .ringBuilds = {"sapwell", "slinger", "thumper", "slinger"}};
    preferNewest(tactics.soldiers, Tab_Soldiers);
    preferNewest(tactics.buildings, Tab_Buildings);
    const LevelAttributeItem* row = findStageRow(stage);
    if (!row) return tactics;

    // This comes after the newest soldier has moved to the front, so a forbidden one is dropped
    // even from there.
    shun(tactics.soldiers, row->monstersFilter);
    const GameEndCondition* goal = ConfigManager::shared()->getGameEndCondition(row->endConditionIdx);
    // Wells count towards a gathering goal, so a second one goes up once the lane has a slinger.
    if (goal && goal->ourCountType == GCT_ResourceGathered) {
        prefer(tactics.buildings, {"sapwell"});
        // The plan becomes sapwell, slinger, sapwell, thumper, slinger.
        tactics.ringBuilds.insert(tactics.ringBuilds.begin() + 2, "sapwell");
    }
    if (goal && !goal->strongPointIdxs.empty()) prefer(tactics.soldiers, {"sprout"});
    return tactics;
}

Tactics Tactics::forStars(int stage, bool withRestraints) {
    Tactics tactics = plain(stage);
    const LevelAttributeItem* row = findStageRow(stage);
    if (!row) return tactics;

    const std::array ids{row->starCondition.first, row->starCondition.second, row->starCondition.third};
    // The stars bend the same tactics in turn, so names preferred for the third end up ahead of
    // those for the first. `place` counts from 0.
    for (int place = 0; place < std::ssize(ids); ++place) {
        const auto* star = ConfigManager::shared()->getStarEvaluationCondition(ids[place]);
        if (star && (withRestraints || !isRestraint(*star))) bendTowards(tactics, *star, place);
    }
    return tactics;
}

}  // namespace lanehold

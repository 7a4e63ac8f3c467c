/*
 * Loads the conditions that earn stars and the reward factors for star counts, and answers queries
 * on both. Loading fills the containers row by row and the lookups only read them, so a table has
 * to be loaded before it is queried. A condition's type steers two things: which list cells are
 * read, and which way progress is compared with the goal.
 */
#include "game/config/StarEvaluationConfig.h"

#include "engine/base/Log.h"
#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

namespace {

/// A type keeps only the lists that it filters by.
void readLists(const CSVTable& table, int row, StarEvaluationCondition& condition) {
    const auto list = [&](std::vector<std::string>& out, const std::string& column) {
        StarEvaluationConfig::loadString(table, row, column, out);
    };
    switch (condition.conditionType) {
        case SCT_Kills:
        // Kills and damage take all three lists: condition3 is read here, then control falls
        // through for the other two.
        case SCT_Damage: list(condition.condition3, "condition3"); [[fallthrough]];
        case SCT_BuildsAtMost:
        case SCT_BuildingsDestroyed:
            list(condition.condition4, "condition4");
            list(condition.condition5, "condition5");
            break;
        case SCT_Items:
        case SCT_BuildsAtLeast: list(condition.condition4, "condition4"); break;
        case SCT_SummonsAtMost:
        case SCT_SummonsAtLeast: list(condition.condition5, "condition5"); break;
        default: break;
    }
}

StarEvaluationCondition readCondition(const CSVTable& table, const TableRow& cells) {
    StarEvaluationCondition condition;
    cells.read(condition.conditionType, "conditionType");
    cells.read(condition.description, "description");
    cells.read(condition.goal, "goal");
    // A blank cell leaves kUnset (-1), so that isMetBy can tell a blank condition2 from a written
    // 0.
    cells.readIfFilled(condition.condition1, "condition1");
    cells.readIfFilled(condition.condition2, "condition2");
    readLists(table, cells.number(), condition);
    return condition;
}

}  // namespace

bool StarEvaluationCondition::isMetBy(int value) const {
    switch (conditionType) {
        case SCT_Kills:
        case SCT_Damage:
        case SCT_Items:
        case SCT_SummonsAtLeast:
        case SCT_BuildsAtLeast:
        case SCT_BuildingsDestroyed: return value >= goal;
        case SCT_SummonsAtMost:
        case SCT_BuildsAtMost: return value <= goal;
        case SCT_ResourceSpent:
        case SCT_ResourceCollected:
        case SCT_BattleTime:
        // Only a written 0 turns the comparison round. With goal 60, a value of 60 passes when
        // condition2 is blank, but fails when it is 0, where 59 still passes.
        case SCT_CampHealth: return condition2 != 0 ? value >= goal : value < goal;
    }
    return false;
}

void StarEvaluationConfig::loadCfg(const CSVTable& table) {
    forEachRow(table, [&](const TableRow& cells) {
        const std::string& id = cells.text("conditionId");
        // A repeated id is only logged; the later row still replaces the earlier one if its type
        // is in range.
        if (conditions.contains(id)) {
            logLine("\n\n\n  StarEvaluationConfig id error!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n\n\n");
        }
        const int type = cells.integer("conditionType");
        // The range is checked before readCondition casts the number to the enum. Type 12 or an
        // empty id drops the row, while a blank type reads as 0 and becomes SCT_Kills.
        if (!id.empty() && type >= SCT_Kills && type <= SCT_CampHealth) conditions[id] = readCondition(table, cells);
    });
}

void StarEvaluationConfig::loadString(const CSVTable& table, int row, const std::string& column,
                                      std::vector<std::string>& out) {
    TableRow(table, row).read(out, column);
}

const StarEvaluationCondition* StarEvaluationConfig::getCondition(const std::string& id) const {
    return findValue(conditions, id);
}

int StarEvaluationConfig::getGoalNum(const std::string& id) const {
    return fieldOr(getCondition(id), &StarEvaluationCondition::goal);
}

bool StarEvaluationConfig::isGetStar(const std::string& id, int value) const {
    const StarEvaluationCondition* condition = getCondition(id);
    return condition && condition->isMetBy(value);
}

void StarEvaluationProductConfig::loadCfg(const CSVTable& table) {
    // The starNum cell only ends the walk and is not kept. Lookups go by row position, so the rows
    // must stand in star order without gaps.
    forEachRowUntilEmpty(table, "starNum", [this](const TableRow& cells) {
        Reward& reward = rewards_.emplace_back();
        cells.read(reward.scale, "scale");
        cells.read(reward.firstWinScale, "firstWinScale");
    });
}

float StarEvaluationProductConfig::getProductScale(int stars) const {
    return fieldOr(itemAt(rewards_, stars), &Reward::scale);
}

float StarEvaluationProductConfig::getFirstWinScale(int stars) const {
    return fieldOr(itemAt(rewards_, stars), &Reward::firstWinScale);
}

}  // namespace lanehold

/*
 * Turns battle events into progress on one star condition and settles it as obtained or failed.
 * The event methods first ask awaits() whether the condition is open and of their kind, then pass
 * the new progress to setProgress(), which calls decide() as soon as the outcome turns. Deadlines
 * and the end of the battle settle what is still open. A reused object needs resetState() before
 * initData(), which leaves state and progress alone.
 */
#include "game/profile/StarEvaluationData.h"

#include <algorithm>

#include "game/core/Utility.h"

namespace lanehold {
namespace {

/// The kinds whose `condition2` is the least health that the camp must have when the goal is reached.
bool hasHealthThreshold(const StarEvaluationCondition& condition) {
    const StarConditionType kind = condition.conditionType;
    return kind == SCT_Kills || kind == SCT_Damage || kind == SCT_Items || kind == SCT_BuildingsDestroyed;
}

/// For the kinds that can go either way.
bool asksForAtLeast(const StarEvaluationCondition& condition) {
    return condition.condition2 != 0;
}

}  // namespace

void StarEvaluationData::initData(const StarEvaluationCondition& condition) {
    // A kind outside the known range leaves condition_ empty, so isRunning() stays false and the
    // star cannot be won.
    if (condition.conditionType < SCT_Kills || condition.conditionType > SCT_CampHealth) return;
    condition_ = condition;
    // Starting at the threshold lets the health test in decide() pass until a first health is
    // reported.
    health_ = condition.condition2;
}

void StarEvaluationData::setHealth(int percentage) {
    // A negative condition2 means no threshold: with -1, health_ stays at -1 and the test -1 >= -1
    // holds whatever the camp's health.
    if (isRunning() && condition_->condition2 >= 0) health_ = percentage;
}

void StarEvaluationData::setUseTime(int seconds) {
    if (!isRunning() || condition_->conditionType == SCT_BattleTime) return;
    const int timeLimit = condition_->condition1;
    // The limit itself is still in time: with 60, second 60 leaves the condition open and second
    // 61 decides it by the progress so far.
    if (timeLimit > 0 && seconds > timeLimit) decide();
}

int StarEvaluationData::getOpenDeadline() const {
    if (!isRunning() || condition_->conditionType == SCT_BattleTime) return 0;
    return std::max(condition_->condition1, 0);
}

void StarEvaluationData::setCampHealth(int percentage) {
    if (awaits({SCT_CampHealth})) setProgress(percentage);
}

void StarEvaluationData::setPlayTime(int seconds) {
    if (awaits({SCT_BattleTime})) setProgress(seconds);
}

void StarEvaluationData::addKillEnemy(const std::string& victim, const std::string& trap, const std::string& unit,
                                      bool byItem) {
    if (awaits({SCT_Kills})) addBlow(victim, trap, unit, byItem, 1);
}

void StarEvaluationData::addHurtEnemy(const std::string& victim, const std::string& trap, const std::string& unit,
                                      int damage, bool byItem) {
    // The damage is capped at what is left to the goal, so the sum neither passes it nor
    // overflows: at 950 of 1000, a blow of 80 adds 50.
    if (awaits({SCT_Damage})) addBlow(victim, trap, unit, byItem, std::min(damage, getGoal() - progress_));
}

void StarEvaluationData::addBlow(const std::string& victim, const std::string& trap, const std::string& unit,
                                 bool byItem, int worth) {
    if (!passesFilter(condition_->condition3, victim)) return;
    // The first named attacker settles which list applies: with a trap named, the unit is not
    // looked at, and byItem matters only when both names are empty.
    const bool counts = !trap.empty()   ? passesFilter(condition_->condition4, trap)
                        : !unit.empty() ? passesFilter(condition_->condition5, unit)
                                        : byItem;
    setProgress(progress_ + (counts ? worth : 0));
}

void StarEvaluationData::addCollection(const std::string& itemId) {
    if (!awaits({SCT_Items})) return;
    // Only the first find of a listed item counts: finding A, A and B, all listed, adds 1, 0 and
    // 1.
    const bool counts = passesFilter(condition_->condition4, itemId) && !isInArray(collectedItems_, itemId);
    if (counts) collectedItems_.push_back(itemId);
    setProgress(progress_ + counts);
}

void StarEvaluationData::addUseMonster(const std::string& type) {
    if (awaits({SCT_SummonsAtMost, SCT_SummonsAtLeast})) addUse(condition_->condition5, type);
}

void StarEvaluationData::addUseTrap(const std::string& type) {
    if (awaits({SCT_BuildsAtMost, SCT_BuildsAtLeast})) addUse(condition_->condition4, type);
}

void StarEvaluationData::addUse(const std::vector<std::string>& listed, const std::string& type) {
    // For these kinds condition2 is a switch: at 0, a single use of an unlisted type loses the
    // star at once, whatever the progress; otherwise such a use is ignored.
    const bool onlyListed = condition_->condition2 == 0;
    if (passesFilter(listed, type)) {
        setProgress(progress_ + 1);
    } else if (onlyListed) {
        state_ = State::Failed;
    }
}

void StarEvaluationData::addDestoryBuild(const std::string& building, const std::string& attacker) {
    if (awaits({SCT_BuildingsDestroyed}) && passesFilter(condition_->condition4, building))
        setProgress(progress_ + passesFilter(condition_->condition5, attacker));
}

void StarEvaluationData::addUseResource(int amount) {
    if (awaits({SCT_ResourceSpent})) setProgress(progress_ + amount);
}

void StarEvaluationData::addCollectionRes(int amount) {
    if (awaits({SCT_ResourceCollected})) setProgress(progress_ + amount);
}

void StarEvaluationData::endGameCalStar() {
    // The progress need not be read again, since setProgress() would have decided any change: a
    // limit that is still open was kept, and a goal that is still open was missed.
    if (isRunning()) state_ = isHeldUntilBroken() ? State::Obtained : State::Failed;
}

void StarEvaluationData::setProgress(int progress) {
    progress_ = progress;
    // Acts only when the goal test leaves its starting side. At most 3 summons: the third still
    // meets the goal and changes nothing, the fourth breaks it and fails. For 10 kills, the tenth
    // is the first to decide.
    if (condition_ && isGoalMet() != isHeldUntilBroken()) decide();
}

bool StarEvaluationData::awaits(std::initializer_list<StarConditionType> kinds) const {
    // isRunning() has to come first, because it also guards the access to condition_.
    return isRunning() && std::ranges::find(kinds, condition_->conditionType) != kinds.end();
}

bool StarEvaluationData::isGoalMet() const {
    switch (condition_->conditionType) {
        case SCT_SummonsAtMost:
        case SCT_BuildsAtMost: return progress_ <= getGoal();
        case SCT_ResourceSpent:
        case SCT_BattleTime:
        // The upper bound is strict here, unlike the at-most kinds above: with a goal of 100, 99
        // passes and 100 does not.
        case SCT_CampHealth: return asksForAtLeast(*condition_) ? progress_ >= getGoal() : progress_ < getGoal();
        default: return progress_ >= getGoal();
    }
}

bool StarEvaluationData::isHeldUntilBroken() const {
    switch (condition_->conditionType) {
        case SCT_SummonsAtMost:
        case SCT_BuildsAtMost: return true;
        case SCT_ResourceSpent:
        case SCT_BattleTime: return !asksForAtLeast(*condition_);
        // The reverse of the two kinds above: spending and time grow towards their goal, while a
        // least camp health is something to keep.
        case SCT_CampHealth: return asksForAtLeast(*condition_);
        default: return false;
    }
}

void StarEvaluationData::decide() {
    // Reaching the goal with too little health fails the star for good: with a threshold of 50, a
    // last kill at 40 percent health loses it.
    const bool healthy = !hasHealthThreshold(*condition_) || health_ >= condition_->condition2;
    state_ = isGoalMet() && healthy ? State::Obtained : State::Failed;
}

}  // namespace lanehold

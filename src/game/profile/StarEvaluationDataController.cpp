/*
 * Passes each battle event on to all three star conditions and sums up their results. A battle
 * runs through resetState(), initData(), the event methods and then calStarNum(), after which
 * getStarNum() holds the new count. The conditions share nothing with each other; each one picks
 * out the events of its own kind.
 */
#include "game/profile/StarEvaluationDataController.h"

#include <algorithm>

#include "game/config/ConfigManager.h"

namespace lanehold {

StarEvaluationDataController* StarEvaluationDataController::shared() {
    // Built on the first call and kept until the program ends, so callers share one object and
    // must not delete it.
    static StarEvaluationDataController controller;
    return &controller;
}

void StarEvaluationDataController::resetState() {
    // Has to come before initData(), which would otherwise keep the old progress and decisions,
    // and the old condition where an id is unknown.
    for (StarEvaluationData& star : stars_) star.resetState();
}

void StarEvaluationDataController::initData(const std::string& first, const std::string& second,
                                            const std::string& third) {
    const std::array<std::string, kStars> ids{first, second, third};
    for (int index = 0; index < kStars; ++index) {
        // An unknown id leaves only its own slot without a condition; the other stars keep their
        // indices.
        if (const auto* condition = ConfigManager::shared()->getStarEvaluationCondition(ids[index]))
            stars_[index].initData(*condition);
    }
}

void StarEvaluationDataController::setHealth(int percentage) {
    for (StarEvaluationData& star : stars_) {
        star.setHealth(percentage);
        // A given star uses one of the two values: the line above feeds the health threshold of
        // the counting kinds, this one the progress of the camp health kind.
        star.setCampHealth(percentage);
    }
}

void StarEvaluationDataController::setUseTime(int seconds) {
    for (StarEvaluationData& star : stars_) {
        // The battle time kind ignores this call and is the only one to take the next, so no star
        // is decided twice by one tick.
        star.setUseTime(seconds);
        star.setPlayTime(seconds);
    }
}

void StarEvaluationDataController::addKillEnemy(const std::string& victim, const std::string& trap,
                                                const std::string& unit, bool byItem) {
    for (StarEvaluationData& star : stars_) star.addKillEnemy(victim, trap, unit, byItem);
}

void StarEvaluationDataController::addHurtEnemy(const std::string& victim, const std::string& trap,
                                                const std::string& unit, int damage, bool byItem) {
    for (StarEvaluationData& star : stars_) star.addHurtEnemy(victim, trap, unit, damage, byItem);
}

void StarEvaluationDataController::addCollection(const std::string& itemId) {
    for (StarEvaluationData& star : stars_) star.addCollection(itemId);
}

void StarEvaluationDataController::addUseMonster(const std::string& type, int /*count*/) {
    for (StarEvaluationData& star : stars_) star.addUseMonster(type);
}

void StarEvaluationDataController::addUseTrap(const std::string& type, int /*count*/) {
    for (StarEvaluationData& star : stars_) star.addUseTrap(type);
}

void StarEvaluationDataController::addDestoryBuild(const std::string& building, const std::string& attacker) {
    for (StarEvaluationData& star : stars_) star.addDestoryBuild(building, attacker);
}

void StarEvaluationDataController::addUseResource(int amount) {
    for (StarEvaluationData& star : stars_) star.addUseResource(amount);
}

void StarEvaluationDataController::addCollectionRes(int amount) {
    for (StarEvaluationData& star : stars_) star.addCollectionRes(amount);
}

void StarEvaluationDataController::calStarNum() {
    // The open stars must be settled before the count, because a limit that was kept only becomes
    // obtained here. Calling again gives the same number, as decided stars do not change.
    for (StarEvaluationData& star : stars_) star.endGameCalStar();
    starNum_ = static_cast<int>(std::ranges::count_if(stars_, &StarEvaluationData::isObtainStar));
}

int StarEvaluationDataController::getNextDeadline() const {
    int next = 0;
    for (const StarEvaluationData& star : stars_) {
        const int deadline = star.getOpenDeadline();
        // Here 0 stands for no deadline, both in a star's answer and in next: answers of 0, 90 and
        // 60 give 60.
        if (deadline > 0 && (next == 0 || deadline < next)) next = deadline;
    }
    return next;
}

bool StarEvaluationDataController::getLastProgress(int index, int& progress) const {
    progress = getCurProgress(index);
    return isObtainStar(index);
}

void StarEvaluationDataController::setLastProgressFromConsole(int index, int progress) {
    // Goes straight to setProgress(), past the check for a running condition, so it can turn a
    // star that was already decided. The star count follows only at the next calStarNum().
    if (has(index)) stars_[index].setProgress(progress);
}

}  // namespace lanehold

/*
 * Polls the star rules on each tick() and shows how many stars are held and how long is left for
 * the next timed one. Between ticks it remembers only the last time written. It starts hidden, and
 * initLevelData() puts both figures back to zero.
 */
#include "game/hud/CurProgress.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/BitmapLabel.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold {

bool CurProgress::init() {
    setTouchEnabled(true);
    setVisible(false);
    return UIBase::init();
}

bool CurProgress::bindMember(const MemberBinding& member) {
    return member.to("label", label_) || member.to("clock", clock_) || member.to("clockLabel", clockLabel_);
}

void CurProgress::initLevelData() {
    showCount(0);
    showTimeLeft(0);
}

void CurProgress::tick() {
    int stars = 0;
    for (int index = 0; index < StarEvaluationDataController::kStars; ++index) {
        if (StarEvaluationDataController::shared()->isObtainStar(index)) ++stars;
    }
    showCount(stars);
    const int deadline = StarEvaluationDataController::shared()->getNextDeadline();
    const float played = RoadLevelLayer::shared() ? RoadLevelLayer::shared()->getLevelBattleTime() : 0;
    // Play time is cut to whole seconds: a deadline of 90 at 30.7 seconds leaves 60, shown as
    // 1:00. Without a deadline, or past it, the result is 0, which hides the clock.
    showTimeLeft(deadline > 0 ? std::max(deadline - static_cast<int>(played), 0) : 0);
}

/// 0 hides the clock: no star waits on one.
void CurProgress::showTimeLeft(int seconds) {
    if (clock_) clock_->setVisible(seconds > 0);
    // secondsShown_ starts at -1, so the first 0 is written too; ticks within one second leave the
    // label alone.
    if (seconds == secondsShown_ || !clockLabel_) return;
    secondsShown_ = seconds;
    clockLabel_->setString(formatText("%d:%02d", seconds / 60, seconds % 60));
}

void CurProgress::showCount(int stars) {
    if (label_) label_->setString(formatText("%d/%d", stars, StarEvaluationDataController::kStars));
}

}  // namespace lanehold

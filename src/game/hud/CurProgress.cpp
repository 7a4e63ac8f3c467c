#include "game/hud/CurProgress.h"

#include "engine/base/Log.h"
#include "engine/ui/BitmapLabel.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold {

bool CurProgress::init() {
    setTouchEnabled(true);
    setVisible(false);
    return UIBase::init();
}

bool CurProgress::bindMember(const MemberBinding& member) {
    return member.to("label", label_);
}

void CurProgress::tick() {
    int stars = 0;
    for (int index = 0; index < StarEvaluationDataController::kStars; ++index) {
        if (StarEvaluationDataController::shared()->isObtainStar(index)) ++stars;
    }
    showCount(stars);
}

void CurProgress::showCount(int stars) {
    if (label_) label_->setString(formatText("%d/%d", stars, StarEvaluationDataController::kStars));
}

}  // namespace lanehold

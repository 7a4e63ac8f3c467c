/*
 * Sets a flag once the watched animation completes; a replaced run leaves the flag alone.
 */
#include "game/core/AutoRemoveAttachmen.h"

#include "game/core/SkeletonWrapper.h"

namespace lanehold {

void AutoRemoveAttachmen::onEvent(AnimEventType event) {
    if (event == AET_Completed) finished_ = true;
}

void AutoRemoveAttachmen::setSkeleton(SkeletonWrapper* skeleton) {
    skeleton_ = skeleton;
}

}  // namespace lanehold

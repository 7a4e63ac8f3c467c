/*
 * Pairs each skeleton with a watcher that is told of its animation's end, and sweeps out the
 * finished pairs when asked. Nothing is removed until removeFinished is called.
 */
#include "game/core/OneShotSkeletons.h"

#include "game/core/AutoRemoveAttachmen.h"
#include "game/core/SkeletonWrapper.h"

namespace lanehold {

OneShotSkeletons::~OneShotSkeletons() {
    // An unfinished skeleton and its watcher hold each other.
    for (AutoRemoveAttachmen* watcher : watchers_) watcher->setSkeleton(nullptr);
}

void OneShotSkeletons::play(SkeletonWrapper* skeleton, const std::string& animationName) {
    AutoRemoveAttachmen* watcher = watchers_.emplace_back(AutoRemoveAttachmen::create());
    watcher->setSkeleton(skeleton);
    skeleton->playAnimation(animationName, false, 0, watcher);
}

void OneShotSkeletons::removeFinished() {
    std::erase_if(watchers_, [](AutoRemoveAttachmen* watcher) {
        // The skeleton is reached through its watcher, so it must leave its parent before the
        // watcher is erased.
        if (watcher->isFinished()) watcher->getSkeleton()->removeFromParent();
        return watcher->isFinished();
    });
}

}  // namespace lanehold

#pragma once

#include <string>
#include <vector>

#include "engine/base/NonCopyable.h"
#include "engine/base/ObjRef.h"

namespace lanehold {

class AutoRemoveAttachmen;
class SkeletonWrapper;

/// The skeletons that a node shows for one run of an animation each.
class OneShotSkeletons : NonCopyable {
public:
    ~OneShotSkeletons();

    /// Holds the skeleton and plays the animation once on its track 0. The caller adds it to the scene.
    void play(SkeletonWrapper* skeleton, const std::string& animationName);
    /// Takes every skeleton whose animation has completed off its parent and lets go of it.
    void removeFinished();

private:
    std::vector<ObjRef<AutoRemoveAttachmen>> watchers_;
};

}  // namespace lanehold

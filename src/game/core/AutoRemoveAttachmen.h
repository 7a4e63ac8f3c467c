#pragma once

#include "engine/base/ObjRef.h"
#include "game/core/AnimCallbackBase.h"

namespace lanehold {

class SkeletonWrapper;

/// Watches a skeleton that plays once, so that whoever shows it can take it away afterwards.
///
/// It holds the skeleton and the skeleton holds it until the animation completes, so an owner that lets go of it
/// earlier must first call `setSkeleton(nullptr)`. `OneShotSkeletons` does all of that.
class AutoRemoveAttachmen : public AnimCallbackBase {
public:
    static AutoRemoveAttachmen* create() { return makeAutoreleased<AutoRemoveAttachmen>(); }

    void onEvent(AnimEventType event) override;

    SkeletonWrapper* getSkeleton() const { return skeleton_; }
    void setSkeleton(SkeletonWrapper* skeleton);
    bool isFinished() const { return finished_; }

private:
    ObjRef<SkeletonWrapper> skeleton_;
    bool finished_ = false;
};

}  // namespace lanehold

#pragma once

#include "engine/base/Ref.h"

namespace lanehold {

enum AnimEventType : int {
    /// The same animation was started again before this callback's run of it had completed.
    AET_Replaced = 0,
    /// A one-shot reached its end, or the skeleton has no such animation.
    AET_Completed = 1,
};

/// Hears what became of an animation started with `SkeletonWrapper::playAnimation`.
class AnimCallbackBase : public Ref {
public:
    virtual bool init() { return true; }
    virtual void onEvent(AnimEventType event) = 0;

    /// Whether the animation it waits for loops, and so never completes. The wrapper sets it.
    bool isLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

private:
    bool loop_ = false;
};

}  // namespace lanehold

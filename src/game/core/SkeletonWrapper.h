#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"
#include "engine/scene/Node.h"
#include "game/core/AnimCallbackBase.h"
#include "game/core/OneShotSkeletons.h"

namespace lanehold {

class SkeletonData;
class SkeletonNode;
struct Bone;
struct TrackEvent;

/// The node through which the game shows and drives a skeleton: completion callbacks, sound events, skeletons that
/// ride on bones, and hit tests. A wrapper without a skeleton behaves as one that lacks every name asked for.
class SkeletonWrapper : public Node {
public:
    /// A wrapper without a skeleton.
    static SkeletonWrapper* create() { return makeAutoreleased<SkeletonWrapper>(); }
    /// Null, and a log line, for null data. A skeleton with a slot "mask1" is drawn through its "mask" picture.
    static SkeletonWrapper* createWithFile(SkeletonData* data);

    ~SkeletonWrapper() override;
    bool init() override;
    void update(float dt) override;

    /// The callback is kept under the animation's name until that animation completes (a loop never does) or is
    /// started again; being cut off by another animation tells it nothing. A one-shot that the skeleton lacks
    /// completes inside this call.
    void playAnimation(const std::string& name, bool loop, int track, AnimCallbackBase* callback = nullptr);
    /// Clears track 0 only.
    void stopAnimation();
    void setAnimationSpeed(float speed);
    void addAnimationState() {}

    void setSlotsToSetupPose();
    void setSkin(std::string_view name);
    void setAttachment(std::string_view slotName, std::string_view attachmentName);
    void hideAttachMent(std::string_view slotName);
    /// Tints the skeleton, not what rides on it.
    void setColor(Color3 color);

    /// The drawn node (engine/skeleton/SkeletonNode.h), for its opacity and visibility.
    SkeletonNode* getSkeleton() const { return skeleton_; }

    /// Where a bone is now, in this node's space, and the unit vector it points along. False, with both left alone,
    /// when there is no such bone.
    bool getBonePoint(std::string_view boneName, Vec2& point, Vec2& direction);
    /// Whether a point of the skeleton's own space lies in the bounding box that is named like its slot.
    bool testPointInBoundingBox(std::string_view slotName, Vec2 point);

    /// The child follows the bone from the next frame on; it stays where it is when there is no such bone.
    void addChildSkeleton(std::string_view boneName, SkeletonWrapper* child);
    void removeChildSkeleton(SkeletonWrapper* child);
    /// Shows the child for one run of the animation.
    void addAutoRemoveAttachment(SkeletonWrapper* child, const std::string& animationName);

private:
    /// A skeleton that rides on a bone of this one.
    struct ChildNode {
        ObjRef<SkeletonWrapper> wrapper;
        const Bone* bone = nullptr;
    };

    void animationStateEvent(const TrackEvent& event);
    void tellCallback(const std::string& name, AnimEventType event);
    void carryChildren();

    ObjRef<SkeletonNode> skeleton_;
    std::map<std::string, ObjRef<AnimCallbackBase>> callbacks_;
    std::vector<ChildNode> riders_;
    OneShotSkeletons autoRemove_;
};

}  // namespace lanehold

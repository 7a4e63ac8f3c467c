#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/ObjRef.h"
#include "engine/skeleton/SkeletonData.h"

namespace lanehold {

/// Where one bone of a posed skeleton stands now, in its parent's space and in the skeleton's.
struct Bone {
    /// In its parent bone's space.
    Placement local;
    /// In the skeleton's space, as of the last `Skeleton::updateWorldTransform`.
    Placement world;
    /// `world` as a map from the bone's space.
    Transform toSkeleton;
};

/// What one slot of a posed skeleton shows now, and in which tint.
struct Slot {
    Color4 color;
    int attachmentId = kNoIndex;
    /// What the id stands for in the current skin; null when the slot shows nothing.
    const Attachment* attachment = nullptr;
};

/// The pose of one instance of a skeleton. Bones and slots have the indices of their data and never move in memory.
class Skeleton {
public:
    /// In the setup pose and the default skin.
    explicit Skeleton(SkeletonData* data);

    const SkeletonData& data() const { return *data_; }
    std::span<const Bone> bones() const { return bones_; }
    std::span<const Slot> slots() const { return slots_; }
    /// Slot indices from back to front.
    std::span<const int> drawOrder() const { return drawOrder_; }

    /// Null for an unknown name.
    const Bone* findBone(std::string_view name) const;
    /// What a slot could show under this name in the current skin, or null.
    const Attachment* findAttachment(std::string_view slotName, std::string_view attachmentName) const;

    /// Every slot keeps its attachment name and takes that skin's picture for it. An unknown skin is ignored.
    void setSkin(std::string_view name);
    /// Colours, attachments and the draw order.
    void setSlotsToSetupPose();
    /// An unknown slot or attachment is ignored.
    void setAttachment(std::string_view slotName, std::string_view attachmentName);
    void hideAttachment(std::string_view slotName);

    /// For posing a bone; the world transforms are out of date afterwards.
    Placement& localPlacement(int bone) {
        worldIsCurrent_ = false;
        return bones_[bone].local;
    }
    void setSlotColor(int slot, Color4 color) { slots_[slot].color = color; }
    void showAttachment(int slot, int attachmentId);
    void setDrawOrder(std::span<const int> order);

    /// Costs nothing while no bone has been posed.
    void updateWorldTransform();

private:
    const Attachment* resolve(int attachmentId) const;

    ObjRef<SkeletonData> data_;
    const Skin* defaultSkin_ = nullptr;
    const Skin* skin_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    bool worldIsCurrent_ = false;
};

}  // namespace lanehold

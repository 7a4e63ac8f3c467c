#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonClip.h"

namespace lanehold {

/// Stands for no bone, slot or attachment.
inline constexpr int kNoIndex = -1;

/// One bone as the skeleton file gives it: its place in the tree and its rest pose.
struct BoneData {
    std::string name;
    /// Always an earlier bone.
    int parent = kNoIndex;
    float length = 0;
    Placement placement;
    bool inheritScale = true;
    bool inheritRotation = true;
};

/// A place on a bone that shows one attachment at a time.
struct SlotData {
    std::string name;
    int bone = 0;
    Color4 color;
    /// The id of what it shows in the setup pose.
    int attachment = kNoIndex;
    bool additive = false;
    /// The ids of the names that skins and clips use for this slot's attachments.
    std::map<std::string, int, std::less<>> attachmentIds;
};

/// One look of a skeleton: what each attachment id stands for.
struct Skin {
    std::string name;
    std::map<int, Attachment> attachments;
};

/// What all instances of a skeleton share. It must not change once an instance exists.
class SkeletonData : public Ref {
public:
    /// The skin that supplies whatever the chosen skin lacks.
    static constexpr std::string_view kDefaultSkin = "default";

    static SkeletonData* create() { return makeAutoreleased<SkeletonData>(); }

    /// `kNoIndex` for an unknown name.
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    int findAttachmentId(int slot, std::string_view name) const;

    /// Null for an unknown name.
    const Skin* findSkin(std::string_view name) const;
    const SkeletonEvent* findEvent(std::string_view name) const;
    const SkeletonClip* findClip(std::string_view name) const;

    /// The id of an attachment name of a slot, given out on first use. It is the same in every skin.
    int attachmentId(int slot, std::string_view name);

    std::vector<BoneData> bones;
    /// In the setup pose's draw order, from back to front.
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<SkeletonEvent> events;
    std::vector<SkeletonClip> clips;

private:
    int attachmentIdCount_ = 0;
};

}  // namespace lanehold

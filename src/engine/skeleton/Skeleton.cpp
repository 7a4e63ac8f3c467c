/*
 * Holds one skeleton's pose in arrays parallel to its shared data. Names are looked up as indices
 * and ids, and resolve turns an attachment id into a pointer for the current skin. Bone changes
 * only mark the world transforms as stale, so updateWorldTransform has to run before they are
 * read.
 */
#include "engine/skeleton/Skeleton.h"

#include <cstddef>
#include <numeric>

namespace lanehold {
namespace {

Placement placeUnder(const Bone& parent, const Placement& local, const BoneData& data) {
    Placement world = local;
    // The position follows the parent even when rotation and scale are not inherited. Under a
    // parent turned by 30 degrees, a local rotation of 20 becomes 50, or stays 20 without
    // inheritance.
    world.position = parent.toSkeleton.apply(local.position);
    if (data.inheritRotation) world.rotation += parent.world.rotation;
    if (data.inheritScale) world.scale = {local.scale.x * parent.world.scale.x, local.scale.y * parent.world.scale.y};
    return world;
}

}  // namespace

Skeleton::Skeleton(SkeletonData* data)
    : data_(data),
      defaultSkin_(data->findSkin(SkeletonData::kDefaultSkin)),
      bones_(data->bones.size()),
      slots_(data->slots.size()),
      drawOrder_(data->slots.size()) {
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].local = data->bones[i].placement;
    // Needs defaultSkin_ to be set already, since it resolves each slot's attachment.
    setSlotsToSetupPose();
}

const Bone* Skeleton::findBone(std::string_view name) const {
    const int index = data_->findBone(name);
    return index == kNoIndex ? nullptr : &bones_[index];
}

const Attachment* Skeleton::findAttachment(std::string_view slotName, std::string_view attachmentName) const {
    return resolve(data_->findAttachmentId(data_->findSlot(slotName), attachmentName));
}

void Skeleton::setSkin(std::string_view name) {
    const Skin* skin = data_->findSkin(name);
    if (!skin) return;
    skin_ = skin;
    // The ids stay and only the pointers change. A slot whose id is in neither skin shows nothing,
    // but can show it again after a later skin change.
    for (Slot& slot : slots_) slot.attachment = resolve(slot.attachmentId);
}

void Skeleton::setSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& setup = data_->slots[i];
        // Id and pointer are set together, so the pointer matches the skin in use, not necessarily
        // the default one.
        slots_[i] = {setup.color, setup.attachment, resolve(setup.attachment)};
    }
    // Slot 0 is at the back, and the others follow in index order.
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

void Skeleton::setAttachment(std::string_view slotName, std::string_view attachmentName) {
    const int slot = data_->findSlot(slotName);
    const int id = data_->findAttachmentId(slot, attachmentName);
    // An id that resolves to nothing leaves the slot showing what it did before.
    if (resolve(id)) showAttachment(slot, id);
}

void Skeleton::hideAttachment(std::string_view slotName) {
    if (const int slot = data_->findSlot(slotName); slot != kNoIndex) showAttachment(slot, kNoIndex);
}

void Skeleton::showAttachment(int slot, int attachmentId) {
    Slot& shown = slots_[slot];
    // The same id needs no new lookup, because setSkin refreshes the pointers itself.
    if (shown.attachmentId == attachmentId) return;
    shown.attachmentId = attachmentId;
    shown.attachment = resolve(attachmentId);
}

void Skeleton::setDrawOrder(std::span<const int> order) {
    drawOrder_.assign(order.begin(), order.end());
}

void Skeleton::updateWorldTransform() {
    if (worldIsCurrent_) return;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        const BoneData& data = data_->bones[i];
        // A parent must stand before its children in the data, because this single pass reads the
        // parent's world placement and transform as already updated.
        bone.world = data.parent == kNoIndex ? bone.local : placeUnder(bones_[data.parent], bone.local, data);
        bone.toSkeleton = bone.world.toTransform();
    }
    worldIsCurrent_ = true;
}

const Attachment* Skeleton::resolve(int attachmentId) const {
    // The chosen skin comes first and the default skin fills its gaps. Until setSkin succeeds,
    // skin_ is null and is skipped.
    for (const Skin* skin : {skin_, defaultSkin_}) {
        if (!skin) continue;
        if (const auto found = skin->attachments.find(attachmentId); found != skin->attachments.end()) {
            // Points into the skin's own storage, which belongs to the data that data_ refers to.
            return &found->second;
        }
    }
    return nullptr;
}

}  // namespace lanehold

/*
 * Finds a skeleton's parts by name with linear scans over its vectors, and numbers attachment
 * names from one counter that all slots share, so that an id stands for one name of one slot.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace lanehold {
namespace {

template <class Item>
const Item* findNamed(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(), [name](const Item& item) { return item.name == name; });
    // This points into the vector itself, so it holds only until that vector grows or is
    // reassigned.
    return found == items.end() ? nullptr : &*found;
}

template <class Item>
int indexOfNamed(const std::vector<Item>& items, std::string_view name) {
    const Item* item = findNamed(items, name);
    return item ? static_cast<int>(item - items.data()) : kNoIndex;
}

}  // namespace

int SkeletonData::findBone(std::string_view name) const {
    return indexOfNamed(bones, name);
}

int SkeletonData::findSlot(std::string_view name) const {
    return indexOfNamed(slots, name);
}

int SkeletonData::findAttachmentId(int slot, std::string_view name) const {
    // Lets a caller pass the result of `findSlot` straight in; -1 must not reach the indexing
    // below.
    if (slot == kNoIndex) return kNoIndex;
    const auto& ids = slots[slot].attachmentIds;
    const auto found = ids.find(name);
    return found == ids.end() ? kNoIndex : found->second;
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    return findNamed(skins, name);
}

const SkeletonEvent* SkeletonData::findEvent(std::string_view name) const {
    return findNamed(events, name);
}

const SkeletonClip* SkeletonData::findClip(std::string_view name) const {
    return findNamed(clips, name);
}

int SkeletonData::attachmentId(int slot, std::string_view name) {
    // `emplace` leaves an existing entry alone. With the counter at 5, a new name gets 5 and the
    // counter goes to 6; asking again returns 5.
    const auto [entry, isNew] = slots[slot].attachmentIds.emplace(name, attachmentIdCount_);
    if (isNew) ++attachmentIdCount_;
    return entry->second;
}

}  // namespace lanehold

#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/skeleton/Curve.h"

namespace lanehold {

class Skeleton;

/// Something that an animation announces, such as a footfall.
struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// One key of a clip: a value at a time, and the way to the next key.
template <class Value>
struct ClipKey {
    float time = 0;
    Value value{};
    /// The way to the next key. Only values that can be blended use it.
    Curve curve{};
};

/// The keys of one property of one bone or slot, in order of time.
template <class Value>
struct KeyedProperty {
    /// The index of the bone or slot.
    int target = 0;
    std::vector<ClipKey<Value>> keys;
};

/// One animation of a skeleton. Everything is resolved to indices, so playing it looks up no names.
struct SkeletonClip {
    std::string name;
    float duration = 0;

    /// Added to the setup pose.
    std::vector<KeyedProperty<float>> rotations;
    std::vector<KeyedProperty<Vec2>> translations;
    /// Multiplied into the setup pose.
    std::vector<KeyedProperty<Vec2>> scales;

    std::vector<KeyedProperty<Color4>> colors;
    /// Values come from `SkeletonData::attachmentId`, or are `kNoIndex` for an empty slot.
    std::vector<KeyedProperty<int>> attachments;
    /// Every slot's index, from back to front.
    std::vector<ClipKey<std::vector<int>>> drawOrders;
    std::vector<ClipKey<SkeletonEvent>> events;

    /// Poses what the clip keys. A property before its first key, like one without keys, is left as it is.
    void apply(Skeleton& skeleton, float time) const;
};

}  // namespace lanehold

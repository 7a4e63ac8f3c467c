#include "engine/skeleton/SkeletonClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/skeleton/Skeleton.h"

namespace lanehold {
namespace {

/// The last key that is not after `time`; null before the first.
template <class Value>
const ClipKey<Value>* keyAt(const std::vector<ClipKey<Value>>& keys, float time) {
    // A property has a handful of keys, too few for a binary search to pay.
    const ClipKey<Value>* found = nullptr;
    for (const ClipKey<Value>& key : keys) {
        if (key.time > time) break;
        found = &key;
    }
    return found;
}

/// Angles, which turn the short way.
float blend(float from, float to, float share) {
    float turn = to - from;
    if (std::abs(turn) > kFullTurn / 2) turn = std::remainder(turn, kFullTurn);
    return from + turn * share;
}

Vec2 blend(Vec2 from, Vec2 to, float share) {
    return lerp(from, to, share);
}

Color4 blend(Color4 from, Color4 to, float share) {
    const auto channel = [share](float start, float end) {
        // A curve may overshoot.
        return static_cast<std::uint8_t>(std::clamp(start + (end - start) * share, 0.0f, float{kOpaque}) + 0.5f);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// Calls `set(target, value)` for each property that has reached its first key.
template <class Value, class Setter>
void sample(const std::vector<KeyedProperty<Value>>& properties, float time, Setter set) {
    for (const auto& [target, keys] : properties) {
        const ClipKey<Value>* key = keyAt(keys, time);
        if (!key) continue;
        if (key == &keys.back()) {
            set(target, key->value);
            continue;
        }
        const ClipKey<Value>& next = key[1];
        set(target, blend(key->value, next.value, key->curve.at((time - key->time) / (next.time - key->time))));
    }
}

}  // namespace

void SkeletonClip::apply(Skeleton& skeleton, float time) const {
    const std::vector<BoneData>& setup = skeleton.data().bones;
    sample(rotations, time, [&](int bone, float angle) {
        skeleton.localPlacement(bone).rotation = setup[bone].placement.rotation + angle;
    });
    sample(translations, time, [&](int bone, Vec2 offset) {
        skeleton.localPlacement(bone).position = setup[bone].placement.position + offset;
    });
    sample(scales, time, [&](int bone, Vec2 factor) {
        const Vec2 scale = setup[bone].placement.scale;
        skeleton.localPlacement(bone).scale = {scale.x * factor.x, scale.y * factor.y};
    });
    sample(colors, time, [&](int slot, Color4 color) { skeleton.setSlotColor(slot, color); });

    for (const auto& [slot, keys] : attachments) {
        if (const auto* key = keyAt(keys, time)) skeleton.showAttachment(slot, key->value);
    }
    if (const auto* key = keyAt(drawOrders, time)) skeleton.setDrawOrder(key->value);
}

}  // namespace lanehold

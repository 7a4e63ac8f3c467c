#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"

namespace lanehold {

class SpriteFrame;

/// Where something sits in its parent's space. The rotation is counter-clockwise degrees.
struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    /// Scales, then turns, then moves.
    Transform toTransform() const;
};

/// A picture on a bone.
class RegionAttachment {
public:
    /// The untrimmed picture is stretched to `size` and centred on the placement.
    RegionAttachment(SpriteFrame* region, const Placement& placement, Size size);

    SpriteFrame* region() const { return region_; }
    const Placement& placement() const { return placement_; }
    /// The trimmed picture in its bone's space: bottom-left, bottom-right, top-right, top-left.
    const std::array<Vec2, 4>& corners() const { return corners_; }

private:
    ObjRef<SpriteFrame> region_;
    Placement placement_;
    std::array<Vec2, 4> corners_;
};

/// An invisible polygon on a bone, for hit tests.
struct BoundingBoxAttachment {
    /// x, y pairs in the bone's space.
    std::vector<float> vertices;
};

using Attachment = std::variant<RegionAttachment, BoundingBoxAttachment>;

}  // namespace lanehold

#pragma once

#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"
#include "engine/render/SpriteFrame.h"

namespace lanehold {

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
    /// Of the trimmed picture, in its bone's space.
    const Corners& corners() const { return corners_; }
    const Corners& textureCoordinates() const { return textureCoordinates_; }

private:
    ObjRef<SpriteFrame> region_;
    Placement placement_;
    Corners corners_{};
    Corners textureCoordinates_{};
};

/// An invisible polygon on a bone, for hit tests.
struct BoundingBoxAttachment {
    /// x, y pairs in the bone's space.
    std::vector<float> vertices;
};

using Attachment = std::variant<RegionAttachment, BoundingBoxAttachment>;

}  // namespace lanehold

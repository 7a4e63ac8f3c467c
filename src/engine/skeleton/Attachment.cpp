/*
 * Turns placements into transforms and computes a region's corners and texture coordinates once,
 * in the constructor, so that later reads only return stored values.
 */
#include "engine/skeleton/Attachment.h"

namespace lanehold {

Transform Placement::toTransform() const {
    const Vec2 turn = rotation == 0 ? Vec2{1, 0} : Vec2::fromAngle(toRadians(rotation));
    return {turn.x * scale.x, turn.y * scale.x, -turn.y * scale.y, turn.x * scale.y, position.x, position.y};
}

RegionAttachment::RegionAttachment(SpriteFrame* region, const Placement& placement, Size size)
    : region_(region), placement_(placement) {
    const FrameShape& shape = region->shape();
    // An original 100 wide shown at size 200 gets scale 2 and shift -100, so 0 to 100 becomes -100
    // to 100 before the placement applies.
    const Transform stretchedAndCentred{.a = size.width / shape.originalSize.width,
                                        .d = size.height / shape.originalSize.height,
                                        .tx = -size.width / 2,
                                        .ty = -size.height / 2};
    corners_ = cornersOf(shape.drawnRect(), placement.toTransform() * stretchedAndCentred);
    textureCoordinates_ = region->texture()->coordinates(shape.rect, shape.rotated);
}

}  // namespace lanehold

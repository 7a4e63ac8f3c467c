/*
 * Steps a skeleton's clips and draws the posed slots as textured quads. `update` moves the tracks
 * on, which pose the skeleton; `draw` goes through `pose`, so that clips started since the last
 * step show at once and the bone matrices are current before corners pass through them.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <utility>

#include "engine/render/Renderer.h"

namespace lanehold {

SkeletonNode* SkeletonNode::createWithData(SkeletonData* data) {
    return data ? makeAutoreleased<SkeletonNode>(data) : nullptr;
}

SkeletonNode::SkeletonNode(SkeletonData* data) : skeleton_(data) {
    scheduleUpdate();
}

void SkeletonNode::update(float dt) {
    if (timeScale_ <= 0) return;
    // The listener may remove this node.
    const ObjRef<Node> keepAlive(this);
    tracks_.advance(skeleton_, dt * timeScale_);
}

bool SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const SkeletonClip* clip = skeleton_.data().findClip(name);
    // Starting a clip calls the listener for the old clip's end and the new one's start, and it
    // may drop the last reference to this node.
    const ObjRef<Node> keepAlive(this);
    return clip && tracks_.play(track, *clip, loop);
}

void SkeletonNode::setListener(SkeletonTracks::Listener listener) {
    tracks_.setListener(std::move(listener));
}

const Skeleton& SkeletonNode::pose() {
    // Clips come first, because the world transforms are worked out from the pose they set.
    tracks_.applyStartedClips(skeleton_);
    skeleton_.updateWorldTransform();
    return skeleton_;
}

void SkeletonNode::draw(Renderer& renderer, const DrawState& state) {
    const Skeleton& posed = pose();
    for (const int index : posed.drawOrder()) {
        const Slot& slot = posed.slots()[index];
        // `get_if` gives null for a null pointer too, so an empty slot is skipped like any other
        // kind of attachment.
        const auto* picture = std::get_if<RegionAttachment>(slot.attachment);
        if (!picture) continue;
        const Color4 color = modulate(slot.color, state.color);
        if (color.a == 0) continue;

        const SlotData& setup = posed.data().slots[index];
        const Transform toTarget = state.transform * posed.bones()[setup.bone].toSkeleton;
        Corners corners = picture->corners();
        for (Vec2& corner : corners) corner = toTarget.apply(corner);
        renderer.drawQuad(picture->region()->texture(), setup.additive ? BlendMode::Additive : BlendMode::Normal,
                          corners, picture->textureCoordinates(), color);
    }
}

}  // namespace lanehold

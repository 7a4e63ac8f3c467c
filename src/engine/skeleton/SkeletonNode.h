#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonTracks.h"

namespace lanehold {

/// Shows one instance of a skeleton, with its origin at the node's, and steps its animations every frame.
/// The node's colour and opacity multiply into every slot.
class SkeletonNode : public Node {
public:
    /// Null for null data.
    static SkeletonNode* createWithData(SkeletonData* data);
    explicit SkeletonNode(SkeletonData* data);

    void update(float dt) override;

    /// Starts the animation from its beginning. False, with the track left alone, for an unknown name.
    bool setAnimation(int track, std::string_view name, bool loop);
    void clearTrack(int track) { tracks_.clear(track); }
    /// Null for an empty track.
    const SkeletonClip* currentClip(int track) const { return tracks_.current(track); }
    void setListener(SkeletonTracks::Listener listener);

    /// 0 freezes the animations.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    /// For skins, attachments and look-ups. Its world transforms may lag: read those from `pose`.
    Skeleton& skeleton() { return skeleton_; }
    /// The skeleton as it would be drawn now, world transforms included.
    const Skeleton& pose();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Skeleton skeleton_;
    SkeletonTracks tracks_;
    float timeScale_ = 1;
};

}  // namespace lanehold

#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "game/config/AnimType.h"

namespace lanehold {

class NpcAvatarConfig;
class ResourceManager;
class SkeletonWrapper;

/// The animated body of a unit or a strong point. It plays animations by kind; its configuration names the clips.
class AvatarSkeleton : public Node {
public:
    static AvatarSkeleton* create() { return makeAutoreleased<AvatarSkeleton>(); }
    /// A complete avatar, already walking, with a skin and attachments drawn at random. When the skeleton data is
    /// missing the avatar has no skeleton and its operations do nothing.
    static AvatarSkeleton* createAvatar(ResourceManager* resourceManager, const NpcAvatarConfig* config);

    /// The eyes have a track of their own; every other kind replaces the one before it.
    void playAnimition(AnimType type);
    /// Stops the eyes' track.
    void stopAnimition();
    void addAnimation(AnimType type, std::string name);
    void setAnimationSpeed(float speed);

    void show(bool shown);
    /// +1 faces larger x, -1 mirrors the picture.
    void setDirection(int direction);

    /// Null when the skeleton data was missing.
    SkeletonWrapper* getSkeleton() const { return skeleton_; }
    void setSkeleton(SkeletonWrapper* skeleton);
    const NpcAvatarConfig* getConfig() const { return config_; }
    void setConfig(const NpcAvatarConfig* config) { config_ = config; }

private:
    const NpcAvatarConfig* config_ = nullptr;
    SkeletonWrapper* skeleton_ = nullptr;
    std::array<std::string, kAnimTypeCount> names_;
};

}  // namespace lanehold

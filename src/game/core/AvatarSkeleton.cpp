/*
 * Assembles a unit's animated figure from its configuration and turns animation kinds into clip
 * names, loop flags and tracks for the skeleton. The clip names are copied into each avatar, so
 * changing one there leaves the configuration and other avatars as they were. The skeleton is
 * optional, and the methods that drive it check for it first.
 */
#include "game/core/AvatarSkeleton.h"

#include <utility>

#include "game/config/NpcAvatarConfig.h"
#include "game/core/FakeRandom.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"

namespace lanehold {
namespace {

constexpr int kEyeTrack = 0;
constexpr int kBodyTrack = 1;

// Kinds that describe a lasting state repeat; the rest play once, including any kind added later
// and not listed here.
bool loops(AnimType type) {
    switch (type) {
        case AnimType::Stand:
        case AnimType::Walk:
        case AnimType::Run:
        case AnimType::Retreat:
        case AnimType::Dizzy:
        case AnimType::ElectricShock:
        case AnimType::Casting:
        case AnimType::EyeNormal: return true;
        default: return false;
    }
}

int trackOf(AnimType type) {
    return type == AnimType::EyeNormal ? kEyeTrack : kBodyTrack;
}

void dressAtRandom(SkeletonWrapper& skeleton, const NpcAvatarConfig& config) {
    if (!config.skins.empty()) skeleton.setSkin(FakeRandom::pick(config.skins));
    // The reset has to come after the skin and before the random attachments, because it would put
    // the slots back and undo those picks.
    skeleton.setSlotsToSetupPose();
    for (const auto& [slot, attachments] : config.randomAttachments) {
        if (!attachments.empty()) skeleton.setAttachment(slot, FakeRandom::pick(attachments));
    }
}

}  // namespace

AvatarSkeleton* AvatarSkeleton::createAvatar(ResourceManager* resourceManager, const NpcAvatarConfig* config) {
    AvatarSkeleton* avatar = create();
    avatar->setConfig(config);
    avatar->names_ = config->animates;

    if (SkeletonWrapper* skeleton =
            SkeletonWrapper::createWithFile(resourceManager->getSkeletonData(config->file, true))) {
        skeleton->setScale(config->scale);
        dressAtRandom(*skeleton, *config);
        avatar->setSkeleton(skeleton);
        // Needs both the names and the skeleton in place, so it comes last.
        avatar->playAnimition(AnimType::Walk);
    }
    return avatar;
}

void AvatarSkeleton::playAnimition(AnimType type) {
    if (skeleton_) skeleton_->playAnimation(names_[indexOf(type)], loops(type), trackOf(type));
}

void AvatarSkeleton::stopAnimition() {
    if (skeleton_) skeleton_->stopAnimation();
}

void AvatarSkeleton::addAnimation(AnimType type, std::string name) {
    // Takes effect the next time this kind is played; a clip already running is not restarted.
    names_[indexOf(type)] = std::move(name);
}

void AvatarSkeleton::setAnimationSpeed(float speed) {
    if (skeleton_) skeleton_->setAnimationSpeed(speed);
}

void AvatarSkeleton::show(bool shown) {
    if (skeleton_) skeleton_->setVisible(shown);
}

void AvatarSkeleton::setDirection(int direction) {
    // This scales the avatar node, while the configured scale sits on the skeleton below it, so
    // neither overwrites the other: scale 0.5 with direction -1 shows as -0.5 in x.
    setScaleX(static_cast<float>(direction));
}

void AvatarSkeleton::setSkeleton(SkeletonWrapper* skeleton) {
    skeleton_ = skeleton;
    if (skeleton) addChild(skeleton);
}

}  // namespace lanehold

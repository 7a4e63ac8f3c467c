/*
 * Plays a trap's animations on a skeleton or on a sprite, looked up by the same animation index.
 * Each part expects its skeleton or sprite to be set and its animations to be added before
 * playing; without a picture to play on, the calls do nothing. The skeleton part also reports bone
 * positions, from which bullets start and drop areas are placed.
 */
#include "game/combat/TrapPart.h"

#include <cstdlib>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/core/SkeletonWrapper.h"

namespace lanehold {

TrapPartSkeleton::TrapPartSkeleton() {
    using enum TrapAnimation;
    // These last as long as the trap's state does, so they repeat; the others play through once.
    for (const TrapAnimation looping : {Inactive, Active, Cooldown, Waiting, Ready, Operating})
        animation(looping).loop = true;
    // A flinch plays beneath whatever the trap is doing instead of replacing it.
    animation(Injury).track = 0;
}

void TrapPartSkeleton::setSkeleton(SkeletonWrapper* skeleton) {
    skeleton_ = skeleton;
    if (skeleton) addChild(skeleton);
}

void TrapPartSkeleton::addAnimation(TrapAnimation index, const std::string& cell) {
    // "fire@2" gives the clip "fire" on track 2. Without the "@" the track stays as the
    // constructor left it, which is 0 for `Injury` and 1 for the others.
    const std::size_t at = cell.find('@');
    animation(index).name = cell.substr(0, at);
    if (at != std::string::npos) animation(index).track = std::atoi(cell.c_str() + at + 1);
}

void TrapPartSkeleton::playAnimition(TrapAnimation index, AnimCallbackBase* callback) {
    const auto& [name, track, loop] = animation(index);
    if (skeleton_) skeleton_->playAnimation(name, loop, track, callback);
}

void TrapPartSkeleton::setAnimitionSpeed(float speed) {
    if (skeleton_) skeleton_->setAnimationSpeed(speed);
}

bool TrapPartSkeleton::getBonePoint(const std::string& name, Vec2& point, Vec2& direction) const {
    if (!skeleton_) return false;
    const bool found = skeleton_->getBonePoint(name, point, direction);
    // Turns the skeleton's own space into this part's by applying its scale and then its position.
    // This also runs when the bone was not found, so `point` means something only if the result is
    // true.
    point = scaledBy(*skeleton_, point) + skeleton_->getPosition();
    return found;
}

bool TrapPartSkeleton::getFirePoint(Vec2& point, Vec2& direction) const {
    return skeleton_ && skeleton_->getBonePoint("bullet", point, direction);
}

void TrapPartFrames::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    if (sprite) addChild(sprite);
}

void TrapPartFrames::addAnimation(TrapAnimation index, Action* action) {
    animations_[index].emplace_back(action);
}

void TrapPartFrames::playAnimition(TrapAnimation index) {
    const auto found = animations_.find(index);
    // An index without an action is skipped, so whatever the sprite is running carries on.
    if (sprite_ && found != animations_.end()) sprite_->runAction(found->second.front());
}

}  // namespace lanehold

/*
 * Holds a projectile's skeleton and flight curve, and marks the projectile finished when its
 * closing animation completes.
 */
#include "game/combat/Bullet.h"

#include "game/core/SkeletonWrapper.h"

namespace lanehold {

void Bullet::setSkeleton(SkeletonWrapper* skeleton) {
    skeleton_ = skeleton;
    addChild(skeleton);
}

void Bullet::setBezierPoint(Vec2 source, Vec2 control, Vec2 target) {
    source_ = source;
    control_ = control;
    target_ = target;
}

Vec2 Bullet::getBezierPoint(float t) const {
    const float rest = 1 - t;
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so the control point pulls the curve without
    // lying on it.
    return source_ * (rest * rest) + control_ * (2 * t * rest) + target_ * (t * t);
}

void BulletAnimCallback::onEvent(AnimEventType event) {
    if (event == AET_Completed && bullet_) bullet_->setState(BS_Finished);
}

}  // namespace lanehold

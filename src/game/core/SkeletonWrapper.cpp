#include "game/core/SkeletonWrapper.h"

#include <cstdio>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/InGameSound.h"
#include "game/core/MaskNode.h"
#include "game/core/Utility.h"
#include "game/shell/Switches.h"
#include "object/StringHelpers.h"

namespace lanehold {
namespace {

/// Names both the slot and the attachment of the masking picture.
constexpr std::string_view kMask = "mask";
/// A skeleton with this slot wants to be masked.
constexpr std::string_view kMaskedMarker = "mask1";

/// The skeleton inside a mask node; null when it is not masked or lacks the picture for it.
MaskNode* maskOf(SkeletonNode* skeleton) {
    if (skeleton->skeleton().data().findSlot(kMaskedMarker) == kNoIndex) return nullptr;
    Sprite* picture = createSpriteFromSkeleton(skeleton, kMask, kMask);
    if (!picture) return nullptr;

    const Vec2 anchor = picture->getAnchorPointInPoints();
    const Vec2 scaledAnchor{anchor.x * picture->getScaleX(), anchor.y * picture->getScaleY()};
    MaskNode* mask = MaskNode::create();
    mask->initRenderTarget(picture, scaledAnchor - picture->getPosition());
    mask->addNode(skeleton);
    // A picture without area makes no render target, and the mask then takes no content.
    return skeleton->getParent() ? mask : nullptr;
}

/// "sound:NAME" and "sounds:NAME" play a sound entry.
void playSoundOf(const std::string& eventName) {
    std::printf("----skeleton event: %s----\n", eventName.c_str());
    const std::vector<std::string> pieces = oo::uString::split(eventName, ":");
    if (pieces.size() < 2 || !isHaveEffect || (pieces[0] != "sound" && pieces[0] != "sounds")) return;
    InGameSound::shared()->playSoundEffect(oo::uString::right(eventName, eventName.size() - pieces[0].size() - 1));
}

}  // namespace

SkeletonWrapper* SkeletonWrapper::createWithFile(SkeletonData* data) {
    if (!data) {
        logLine("cannot find skeleton json file");
        return nullptr;
    }
    // Nodes step in the order they are made: with the skeleton first, what rides on its bones never lags a frame.
    SkeletonNode* skeleton = SkeletonNode::createWithData(data);
    Node* mask = maskOf(skeleton);
    SkeletonWrapper* wrapper = create();

    wrapper->skeleton_ = skeleton;
    wrapper->addChild(mask ? mask : skeleton);
    wrapper->hideAttachMent(kMask);
    skeleton->setListener([wrapper](const TrackEvent& event) { wrapper->animationStateEvent(event); });
    return wrapper;
}

SkeletonWrapper::~SkeletonWrapper() {
    if (skeleton_) skeleton_->setListener(nullptr);
    stopAnimation();
}

bool SkeletonWrapper::init() {
    scheduleUpdate();
    return true;
}

void SkeletonWrapper::update(float /*dt*/) {
    carryChildren();
    autoRemove_.removeFinished();
}

void SkeletonWrapper::playAnimation(const std::string& name, bool loop, int track, AnimCallbackBase* callback) {
    // A callback may remove this node, or let go of the new callback.
    const ObjRef<Node> keepAlive(this);
    const ObjRef<AnimCallbackBase> next(callback);

    if (!skeleton_ || !skeleton_->setAnimation(track, name, loop)) {
        if (next && !loop) next->onEvent(AET_Completed);
        return;
    }
    tellCallback(name, AET_Replaced);
    if (next) {
        next->setLoop(loop);
        callbacks_.insert_or_assign(name, next);
    }
}

void SkeletonWrapper::animationStateEvent(const TrackEvent& event) {
    if (event.type == TrackEventType::Complete) tellCallback(event.clip->name, AET_Completed);
    if (event.type == TrackEventType::User) playSoundOf(event.event->name);
}

/// A callback hears one event and is gone by then, so it may start the animation again with a new one.
void SkeletonWrapper::tellCallback(const std::string& name, AnimEventType event) {
    const auto entry = callbacks_.find(name);
    if (entry == callbacks_.end() || (event == AET_Completed && entry->second->isLoop())) return;

    const ObjRef<Node> keepAlive(this);
    const ObjRef<AnimCallbackBase> callback = std::move(entry->second);
    callbacks_.erase(entry);
    callback->onEvent(event);
}

void SkeletonWrapper::stopAnimation() {
    if (skeleton_) skeleton_->clearTrack(0);
}

void SkeletonWrapper::setAnimationSpeed(float speed) {
    if (skeleton_) skeleton_->setTimeScale(speed);
}

void SkeletonWrapper::setSlotsToSetupPose() {
    if (!skeleton_) return;
    skeleton_->skeleton().setSlotsToSetupPose();
    hideAttachMent(kMask);
}

void SkeletonWrapper::setSkin(std::string_view name) {
    if (skeleton_) skeleton_->skeleton().setSkin(name);
}

void SkeletonWrapper::setAttachment(std::string_view slotName, std::string_view attachmentName) {
    if (skeleton_) skeleton_->skeleton().setAttachment(slotName, attachmentName);
}

void SkeletonWrapper::hideAttachMent(std::string_view slotName) {
    if (skeleton_) skeleton_->skeleton().hideAttachment(slotName);
}

void SkeletonWrapper::setColor(Color3 color) {
    if (skeleton_) skeleton_->setColor(color);
}

bool SkeletonWrapper::getBonePoint(std::string_view boneName, Vec2& point, Vec2& direction) {
    const Bone* bone = skeleton_ ? skeleton_->pose().findBone(boneName) : nullptr;
    if (!bone) return false;

    const Vec2 position = bone->world.position;
    point = Vec2{position.x * skeleton_->getScaleX(), position.y * skeleton_->getScaleY()} + skeleton_->getPosition();
    direction = Vec2::fromAngle(toRadians(bone->world.rotation));
    return true;
}

bool SkeletonWrapper::testPointInBoundingBox(std::string_view slotName, Vec2 point) {
    if (!skeleton_) return false;
    const Skeleton& pose = skeleton_->pose();
    const auto* box = std::get_if<BoundingBoxAttachment>(pose.findAttachment(slotName, slotName));
    if (!box) return false;

    const SlotData& slot = pose.data().slots[pose.data().findSlot(slotName)];
    const Placement& bone = pose.bones()[slot.bone].world;
    const Vec2 onBone = (point - bone.position).rotated(-toRadians(bone.rotation));
    return isPointInPolygon(onBone, box->vertices.data(), static_cast<int>(box->vertices.size() / 2));
}

void SkeletonWrapper::addChildSkeleton(std::string_view boneName, SkeletonWrapper* child) {
    if (!child) return;
    addChild(child);
    riders_.push_back({child, skeleton_ ? skeleton_->skeleton().findBone(boneName) : nullptr});
}

void SkeletonWrapper::removeChildSkeleton(SkeletonWrapper* child) {
    removeChild(child);
    std::erase_if(riders_, [child](const ChildNode& rider) { return rider.wrapper == child; });
}

void SkeletonWrapper::addAutoRemoveAttachment(SkeletonWrapper* child, const std::string& animationName) {
    if (!child) return;
    autoRemove_.play(child, animationName);
    addChild(child);
}

void SkeletonWrapper::carryChildren() {
    for (const auto& [wrapper, bone] : riders_) {
        if (!bone) continue;
        skeleton_->pose();
        wrapper->setPosition(bone->world.position);
        wrapper->setRotation(-bone->world.rotation);
    }
}

}  // namespace lanehold

/*
 * Holds the keys of one node channel and turns a time into a value written to the node. The
 * constructor records the present value, keys are then added in time order, and pose, advance and
 * returnToRest write through the same function. Pictures fit this scheme as indexes into the
 * track's own list.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/scene/Sprite.h"

namespace lanehold {
namespace {

/// An easing may overshoot.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

Track::Track(Node& node, Channel channel, bool isRoot)
    : node_(&node), heldNode_(isRoot ? nullptr : &node), channel_(channel) {
    // For a Picture channel read() appends to pictures_, so this waits until the members exist.
    // The picture at rest therefore has index 0.
    restValue_ = read();
}

float Track::addPicture(SpriteFrame* picture) {
    pictures_.emplace_back(picture);
    return static_cast<float>(pictures_.size() - 1);
}

void Track::advance(float from, float to) const {
    if (const float value = valueAt(to); value != valueAt(from)) write(value);
}

// Needs at least one key. A key at exactly this time counts as passed, so of two keys at one time
// the later added wins, and the divisor below is above zero.
float Track::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys_.end() || channel_ == Channel::Visible || channel_ == Channel::Picture) return last.value;
    // Linear keys of 10 at 0 and 30 at 2 give, at time 0.5, a fraction of 0.25 and the value 15.
    return std::lerp(last.value, next->value, next->easing((time - last.time) / (next->time - last.time)));
}

float Track::read() {
    switch (channel_) {
        case Channel::X: return node_->getPositionX();
        case Channel::Y: return node_->getPositionY();
        case Channel::ScaleX: return node_->getScaleX();
        case Channel::ScaleY: return node_->getScaleY();
        case Channel::Rotation: return node_->getRotation();
        case Channel::Opacity: return node_->getOpacity();
        case Channel::Red: return node_->getColor().r;
        case Channel::Green: return node_->getColor().g;
        case Channel::Blue: return node_->getColor().b;
        case Channel::Visible: return node_->isVisible() ? 1 : 0;
        case Channel::Picture: break;
    }
    const auto* sprite = static_cast<const Sprite*>(node_);
    return addPicture(sprite->getTexture() ? SpriteFrame::create(sprite->getTexture(), sprite->getShape()) : nullptr);
}

void Track::write(float value) const {
    // A node that was taken out of its parent is left alone; the root has no heldNode_ and is
    // written to regardless.
    if (heldNode_ && !heldNode_->getParent()) return;
    // A colour channel sets one part and puts the other two back as they are now.
    const Color3 color = node_->getColor();
    switch (channel_) {
        case Channel::X: return node_->setPositionX(value);
        case Channel::Y: return node_->setPositionY(value);
        case Channel::ScaleX: return node_->setScaleX(value);
        case Channel::ScaleY: return node_->setScaleY(value);
        case Channel::Rotation: return node_->setRotation(value);
        case Channel::Opacity: return node_->setOpacity(toByte(value));
        case Channel::Red: return node_->setColor({toByte(value), color.g, color.b});
        case Channel::Green: return node_->setColor({color.r, toByte(value), color.b});
        case Channel::Blue: return node_->setColor({color.r, color.g, toByte(value)});
        case Channel::Visible: return node_->setVisible(value != 0);
        case Channel::Picture: return static_cast<Sprite*>(node_)->setFrame(pictures_[static_cast<std::size_t>(value)]);
    }
}

}  // namespace lanehold

/*
 * Times each hold against a clock that moves only in `advance`. A hold that has run out stops
 * counting by comparison alone and stays in the list until the next `hold` sweeps it out. Queries
 * climb from a node through its parents, so a hold on a screen covers what hangs below it.
 */
#include "engine/input/SightGate.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace lanehold {

void SightGate::hold(Node& node, double seconds) {
    release(node);
    std::erase_if(holds_, [this](const Hold& hold) { return hold.until <= now(); });
    holds_.push_back({&node, now() + seconds});
}

void SightGate::holdAtLeast(Node& node, double seconds) {
    // At clock 10 with a hold until 10.5, asking for 0.6 s moves the end to 10.6, while asking for
    // 0.3 s keeps it.
    if (heldUntil(node) < now() + seconds) hold(node, seconds);
}

void SightGate::release(const Node& node) {
    std::erase_if(holds_, [&](const Hold& hold) { return hold.node.get() == &node; });
}

void SightGate::letThrough(Node& button) {
    const bool known = std::ranges::any_of(passes_, [&](const ObjRef<Node>& pass) { return pass.get() == &button; });
    if (!known) passes_.emplace_back(&button);
}

bool SightGate::holds(const Node& node) const {
    for (const Hold& hold : holds_) {
        if (!isInForce(hold)) continue;
        for (const Node* above = &node; above; above = above->getParent()) {
            if (above == hold.node.get()) return true;
        }
    }
    return false;
}

bool SightGate::letsThrough(const Node& handler, Vec2 location) const {
    return std::ranges::any_of(passes_, [&](const ObjRef<Node>& button) {
        if (!button->isShown() || !button->containsWorldPoint(location)) return false;
        // The pass counts only for a handler that is the button itself or one of its ancestors.
        for (const Node* above = button.get(); above; above = above->getParent()) {
            if (above == &handler) return true;
        }
        return false;
    });
}

bool SightGate::holdsAny() const {
    return std::ranges::any_of(holds_, [this](const Hold& hold) { return isInForce(hold); });
}

double SightGate::heldUntil(const Node& node) const {
    const auto found = std::ranges::find_if(holds_, [&](const Hold& hold) { return hold.node.get() == &node; });
    return found != holds_.end() && found->until > now() ? found->until : 0;
}

void SightGate::clear() {
    holds_.clear();
    passes_.clear();
}

void SightGate::advance(double dt) {
    // A stall of 2 s counts as 0.1 s and a negative step as nothing, so the clock never runs back.
    clock_ += std::clamp(dt, 0.0, kLongestSeenFrame);
}

bool SightGate::isInForce(const Hold& hold) const {
    return hold.until > now() && hold.node->isRunning() && hold.node->isShown();
}

}  // namespace lanehold

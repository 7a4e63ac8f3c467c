/*
 * Routes a touch in two phases: `begin` offers it along the ordered handlers and records its id
 * with those whose layer accepts, and later moves, ends and cancels go by the recorded ids. Each
 * pass walks a copy of the list that shares its handlers with the original, so callbacks can
 * change the list, and a removal still shows in the copy as a null layer.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace lanehold {

void TouchDispatcher::addHandler(Layer& layer, int priority, bool swallows) {
    if (std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& other) { return other->layer == &layer; }))
        return;
    // Stopping at the first equal priority puts the newcomer ahead of its peers: among priorities
    // 0, 5, 5 a new 5 lands at index 1.
    const auto place = std::find_if(handlers_.begin(), handlers_.end(),
                                    [&](const auto& other) { return other->priority >= priority; });
    handlers_.insert(place, std::make_shared<Handler>(Handler{&layer, priority, swallows, {}}));
}

void TouchDispatcher::removeHandler(const Layer& layer) {
    const auto handler =
        std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& other) { return other->layer == &layer; });
    if (handler == handlers_.end()) return;
    (*handler)->layer = nullptr;  // A dispatch under way may still have it in its copy of the list.
    handlers_.erase(handler);
}

void TouchDispatcher::touchesBegan(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        // Checked for each touch, so a callback that switches the dispatcher off also stops the
        // rest of the batch.
        if (enabled_) begin(touch);
    }
}

void TouchDispatcher::touchesMoved(std::span<const Touch> touches) {
    tellClaimers(touches, &Layer::onTouchMoved, false);
}

void TouchDispatcher::touchesEnded(std::span<const Touch> touches) {
    tellClaimers(touches, &Layer::onTouchEnded, true);
}

void TouchDispatcher::touchesCancelled(std::span<const Touch> touches) {
    tellClaimers(touches, &Layer::onTouchCancelled, true);
}

void TouchDispatcher::begin(const Touch& touch) {
    // An earlier touch of this id that never ended must not leave its claimer waiting.
    tellClaimers({&touch, 1}, &Layer::onTouchCancelled, true);

    const SightGate& gate = Director::shared().sightGate();
    for (const auto& handler : std::vector(handlers_)) {
        const ObjRef<Layer> layer = handler->layer;
        if (!layer) continue;
        // Too early for a person to have seen what is under the finger: it acts on nothing, and nothing beneath.
        if (gate.holds(*layer) && !gate.letsThrough(*layer, touch.getLocation())) break;
        // A layer that declines leaves the touch to the next; so does a claimer that does not
        // swallow, so one touch may have several claimers.
        if (!layer->onTouchBegan(touch)) continue;
        handler->claims.push_back(touch.getId());
        if (handler->swallows) break;
    }
}

void TouchDispatcher::tellClaimers(std::span<const Touch> touches, void (Layer::*callback)(const Touch&), bool isLast) {
    for (const Touch& touch : touches) {
        for (const auto& handler : std::vector(handlers_)) {
            const auto claim = std::find(handler->claims.begin(), handler->claims.end(), touch.getId());
            if (!handler->layer || claim == handler->claims.end()) continue;
            // Erased before the callback, which may change `claims` and so invalidate the
            // iterator.
            if (isLast) handler->claims.erase(claim);
            const ObjRef<Layer> layer = handler->layer;
            (layer.get()->*callback)(touch);
        }
    }
}

}  // namespace lanehold

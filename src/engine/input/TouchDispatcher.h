#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace lanehold {

class Layer;

/// Offers each new touch to the layers by priority (lowest first) and, within one, newest registration first. The rest
/// of a touch goes only to those that claimed it. Handlers may be added, removed and destroyed from a callback. A touch
/// that reaches a layer held by the director's `SightGate` goes no further.
class TouchDispatcher : public Ref {
public:
    static TouchDispatcher* create() { return makeAutoreleased<TouchDispatcher>(); }
    virtual bool init() { return true; }

    /// A layer has at most one handler: adding a second changes nothing. The layer is not held.
    void addHandler(Layer& layer, int priority, bool swallows);
    /// The layer also loses the touches it has claimed.
    void removeHandler(const Layer& layer);

    /// While off, no touch begins; those under way still end.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    virtual void touchesBegan(std::span<const Touch> touches);
    virtual void touchesMoved(std::span<const Touch> touches);
    virtual void touchesEnded(std::span<const Touch> touches);
    virtual void touchesCancelled(std::span<const Touch> touches);

private:
    /// A layer that asked for touches, and the touches it has claimed.
    struct Handler {
        /// Null once removed.
        Layer* layer = nullptr;
        int priority = 0;
        bool swallows = true;
        std::vector<int> claims;
    };

    void begin(const Touch& touch);
    void tellClaimers(std::span<const Touch> touches, void (Layer::*callback)(const Touch&), bool isLast);

    std::vector<std::shared_ptr<Handler>> handlers_;
    bool enabled_ = true;
};

}  // namespace lanehold

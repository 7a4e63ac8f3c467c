#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"

namespace lanehold {

class Node;

/// Keeps touches and keys from what a person cannot have seen yet. A screen that appears is held until it stands whole
/// and a person has had the time to see it and aim; a screen that goes is held until it has gone. A touch that begins
/// while a shown screen is held is swallowed by the first of the screen's handlers that it reaches, and a key is
/// dropped while any shown screen is held. A touch that began earlier belongs to whoever claimed it then.
class SightGate {
public:
    /// From the moment a screen stands whole: a person takes about a quarter of a second to notice a change and longer
    /// again to choose where to tap. Players who had not seen a popup tapped it up to 0.3 s after it stood whole, and a
    /// hand tapping through a talk twice a second taps once more half a second after the talk has gone.
    static constexpr double kReactionSeconds = 0.6;
    /// The most that one frame counts toward a hold. A frame that came late (a stall while a screen loads its pictures)
    /// showed nothing meanwhile, so it gives a person no more time to see than a slow frame does.
    static constexpr double kLongestSeenFrame = 0.1;

    /// Moves the gate's clock on by one frame's step.
    void advance(double dt);

    /// Holds the node and all below it for so many seconds from now, in place of any hold it had.
    void hold(Node& node, double seconds);
    /// As `hold`, unless the node is held longer already.
    void holdAtLeast(Node& node, double seconds);
    void release(const Node& node);
    /// A button that may act at any time, even on a screen that is held: one that only closes what it is on.
    void letThrough(Node& button);

    /// Whether the node or an ancestor is held while shown in the running scene.
    bool holds(const Node& node) const;
    /// Whether a touch at this location on a held handler lies on a button that is let through.
    bool letsThrough(const Node& handler, Vec2 location) const;
    /// Whether any shown node is held: keys are dropped then.
    bool holdsAny() const;
    /// The moment the node's hold ends; 0 for none.
    double heldUntil(const Node& node) const;

    /// Forgets everything, at shutdown.
    void clear();

private:
    struct Hold {
        ObjRef<Node> node;
        double until = 0;
    };

    double now() const { return clock_; }
    /// Whether the hold is running and its node can be seen.
    bool isInForce(const Hold& hold) const;

    std::vector<Hold> holds_;
    std::vector<ObjRef<Node>> passes_;
    double clock_ = 0;
};

}  // namespace lanehold

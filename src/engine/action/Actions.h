#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"

namespace lanehold {

class Node;
class SpriteFrame;
class Task;

/// A change of a node over time; see `Node::runAction`. One action runs on one node at a time.
class Action : public Ref {
public:
    /// Rewinds, and takes from the node the values to start from.
    virtual void start(Node& node) = 0;
    /// Nothing while unfinished; at the end, what is left of `dt`. Does no more once `run` is stopped.
    virtual std::optional<float> advance(Node& node, float dt, const Task& run) = 0;
};

/// Pictures shown one after another, each for `delay` seconds.
struct FrameAnimation {
    std::vector<ObjRef<SpriteFrame>> frames;
    float delay = 0;
};

/// The makers of actions. All return autoreleased objects:
/// `node->runAction(act::sequence({act::delay(2), act::fadeOut(1.5f), act::call([this] { showTitle(); })}));`
namespace act {

/// Calls `apply` with the share of `seconds` gone by, last of all with exactly 1.
Action* tween(float seconds, std::function<void(Node&, float share)> apply);

Action* moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action* moveBy(float seconds, Vec2 offset);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
/// Turns the short way.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* fadeTo(float seconds, std::uint8_t opacity);
/// From transparent to opaque, whatever the node's opacity was.
Action* fadeIn(float seconds);
/// From opaque to transparent, whatever the node's opacity was.
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color3 color);
Action* delay(float seconds);
/// For a sprite; the last frame stays.
Action* animate(FrameAnimation animation);

Action* call(std::function<void()> callback);
/// The callback gets the node that the action runs on.
Action* callWithNode(std::function<void(Node*)> callback);
Action* show();
Action* hide();
Action* removeSelf();

/// Null entries are left out.
Action* sequence(const std::vector<Action*>& steps);
/// All at once; ends with the last of them.
Action* spawn(const std::vector<Action*>& strands);
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);

}  // namespace act
}  // namespace lanehold

/*
 * Builds the changes a node goes through over time, alone or combined. An action has to be started
 * before it is advanced, and advance returns the unused part of the frame once the action has
 * ended. Tween does the timed work: it turns elapsed time into a share and passes that to the
 * function its plan returned. Sequence, Spawn and Repeat hold other actions and hand them the
 * frame's time. The functions in act only build these objects, so the node is first read in start.
 */
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/action/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace lanehold {
namespace {

using Apply = std::function<void(Node&, float share)>;

/// Sums of frame times fall a hair short of the whole they stand for.
constexpr float kTimeTolerance = 1e-5f;

/// Every action that is not made of others. `plan` looks at the node as the action starts and says what to do over
/// time.
class Tween : public Action {
public:
    using Plan = std::function<Apply(Node&)>;

    Tween(float seconds, Plan plan) : seconds_(std::max(seconds, 0.0f)), plan_(std::move(plan)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        apply_ = plan_(node);
    }

    std::optional<float> advance(Node& node, float dt, const Task& /*run*/) override {
        elapsed_ += dt;
        const auto left = static_cast<float>(elapsed_ - seconds_);
        // A left of -0.000004 already counts as the end and is returned as 0. With seconds_ at 0,
        // a first dt of 0 or more ends here, before the division below.
        const bool finished = left >= -kTimeTolerance;
        apply_(node, finished ? 1.0f : static_cast<float>(elapsed_ / seconds_));
        // An action of 0.5 seconds that reaches 0.52 returns 0.02, which a Sequence or Repeat
        // spends on what comes next.
        return finished ? std::optional(std::max(left, 0.0f)) : std::nullopt;
    }

private:
    float seconds_ = 0;
    double elapsed_ = 0;
    Plan plan_;
    Apply apply_;
};

std::vector<ObjRef<Action>> hold(const std::vector<Action*>& actions) {
    std::vector<ObjRef<Action>> held(actions.begin(), actions.end());
    std::erase_if(held, [](const Action* action) { return !action; });
    return held;
}

/// Runs its steps one after another; a step that ends early hands the rest of the frame to the next.
class Sequence : public Action {
public:
    explicit Sequence(const std::vector<Action*>& steps) : steps_(hold(steps)) {}

    void start(Node& node) override { enter(0, node); }

    std::optional<float> advance(Node& node, float dt, const Task& run) override {
        while (current_ < steps_.size()) {
            const std::optional<float> left = steps_[current_]->advance(node, dt, run);
            // The step may have stopped the run, and then the next step must not even start.
            if (!left || run.isStopped()) return std::nullopt;
            dt = *left;
            // Started only now, the next step reads the node as this one left it. It is advanced
            // even when dt is 0, so a chain of callbacks runs within one frame.
            enter(current_ + 1, node);
        }
        return dt;
    }

private:
    void enter(std::size_t step, Node& node) {
        current_ = step;
        if (step < steps_.size()) steps_[step]->start(node);
    }

    std::vector<ObjRef<Action>> steps_;
    std::size_t current_ = 0;
};

/// Runs its strands side by side and ends with the last of them.
class Spawn : public Action {
public:
    explicit Spawn(const std::vector<Action*>& strands) : strands_(hold(strands)) {}

    void start(Node& node) override {
        // Raw pointers suffice since strands_ keeps the references; the full list is copied anew
        // so that a restarted Spawn runs all its strands again.
        unfinished_.assign(strands_.begin(), strands_.end());
        for (Action* strand : unfinished_) strand->start(node);
    }

    std::optional<float> advance(Node& node, float dt, const Task& run) override {
        float leastLeft = dt;
        for (Action*& strand : unfinished_) {
            if (const std::optional<float> left = strand->advance(node, dt, run)) {
                // The smallest remainder belongs to the strand that ended last: with 0.04 and 0.01
                // left, the group ended 0.01 before the end of the frame.
                leastLeft = std::min(leastLeft, *left);
                strand = nullptr;
            }
            if (run.isStopped()) break;
        }
        std::erase(unfinished_, nullptr);
        return unfinished_.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<ObjRef<Action>> strands_;
    std::vector<Action*> unfinished_;
};

/// Runs one action again and again, a number of times or for ever.
class Repeat : public Action {
public:
    /// Without `times`, for ever.
    Repeat(Action* action, std::optional<int> times) : action_(action), times_(times) {}

    void start(Node& node) override {
        rounds_ = 0;
        action_->start(node);
    }

    std::optional<float> advance(Node& node, float dt, const Task& run) override {
        // With times_ at 0 or below, no round runs and the whole dt is handed back.
        while (!times_ || rounds_ < *times_) {
            const std::optional<float> left = action_->advance(node, dt, run);
            if (!left || run.isStopped()) return std::nullopt;
            action_->start(node);
            // An action of 0.02 seconds in a frame of 0.05 leaves 0.03, then 0.01, and its third
            // round carries over to the next frame. A counted repeat needs no test for rounds that
            // take no time, as rounds_ ends the loop.
            if (times_) {
                ++rounds_;
            } else if (*left >= dt) {
                return std::nullopt;  // An endless action that takes no time runs once a frame.
            }
            dt = *left;
        }
        return dt;
    }

private:
    ObjRef<Action> action_;
    std::optional<int> times_;
    int rounds_ = 0;
};

Action* planned(float seconds, Tween::Plan plan) {
    return makeAutoreleased<Tween>(seconds, std::move(plan));
}

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float share) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share)));
}

Apply scaling(const Node& start, Vec2 to) {
    return [from = Vec2{start.getScaleX(), start.getScaleY()}, to](Node& node, float share) {
        node.setScaleX(std::lerp(from.x, to.x, share));
        node.setScaleY(std::lerp(from.y, to.y, share));
    };
}

Apply turning(const Node& start, float degrees) {
    return [from = start.getRotation(), degrees](Node& node, float share) { node.setRotation(from + degrees * share); };
}

Apply fading(std::uint8_t from, std::uint8_t to) {
    return [from, to](Node& node, float share) { node.setOpacity(mixChannel(from, to, share)); };
}

}  // namespace

namespace act {

Action* tween(float seconds, Apply apply) {
    // Each start gets its own copy of apply, and the captured one is not called itself. State kept
    // inside apply, such as applied in moveBy, therefore begins afresh with every start.
    return planned(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action* moveTo(float seconds, Vec2 position) {
    return planned(seconds, [position](Node& start) -> Apply {
        return [from = start.getPosition(), position](Node& node, float share) {
            node.setPosition(std::lerp(from.x, position.x, share), std::lerp(from.y, position.y, share));
        };
    });
}

Action* moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [offset, applied = 0.0f](Node& node, float share) mutable {
        // Adds only the share gained since the last call: with an offset of 100, shares of 0.25
        // and 0.6 add 25 and then 35. No start position is stored, so other moves are kept.
        node.setPosition(node.getPosition() + offset * (share - std::exchange(applied, share)));
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return planned(seconds, [=](Node& start) { return scaling(start, {scaleX, scaleY}); });
}

Action* scaleBy(float seconds, float factor) {
    return planned(seconds, [=](Node& start) {
        return scaling(start, Vec2{start.getScaleX(), start.getScaleY()} * factor);
    });
}

Action* rotateTo(float seconds, float degrees) {
    // The remainder brings the difference into -180 to 180: from 350 to 10, -340 becomes 20, and
    // the node ends at 370.
    return planned(
        seconds, [=](Node& start) { return turning(start, std::remainder(degrees - start.getRotation(), kFullTurn)); });
}

Action* rotateBy(float seconds, float degrees) {
    return planned(seconds, [=](Node& start) { return turning(start, degrees); });
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return planned(seconds, [=](Node& start) { return fading(start.getOpacity(), opacity); });
}

Action* fadeIn(float seconds) {
    return tween(seconds, fading(0, kOpaque));
}

Action* fadeOut(float seconds) {
    return tween(seconds, fading(kOpaque, 0));
}

Action* tintTo(float seconds, Color3 color) {
    return planned(seconds, [color](Node& start) -> Apply {
        return [from = start.getColor(), color](Node& node, float share) {
            node.setColor({mixChannel(from.r, color.r, share), mixChannel(from.g, color.g, share),
                           mixChannel(from.b, color.b, share)});
        };
    });
}

Action* delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action* animate(FrameAnimation animation) {
    const auto count = static_cast<float>(animation.frames.size());
    return tween(animation.delay * count, [frames = std::move(animation.frames), count](Node& node, float share) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames.empty()) return;
        // With 4 frames a share of 0.5 shows index 2, and a share of 1 would give index 4, so it
        // is held at 3.
        sprite->setFrame(frames[std::min(static_cast<std::size_t>(share * count), frames.size() - 1)]);
    });
}

Action* call(std::function<void()> callback) {
    // Taking no time, the tween ends in its first advance, so the callback runs once for each
    // start.
    return tween(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action* callWithNode(std::function<void(Node*)> callback) {
    return tween(0, [callback = std::move(callback)](Node& node, float) { callback(&node); });
}

Action* show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action* removeSelf() {
    return callWithNode(&Node::removeFromParent);
}

Action* sequence(const std::vector<Action*>& steps) {
    return makeAutoreleased<Sequence>(steps);
}

Action* spawn(const std::vector<Action*>& strands) {
    return makeAutoreleased<Spawn>(strands);
}

Action* repeat(Action* action, int times) {
    // A null action gives null, which sequence and spawn leave out.
    return action ? makeAutoreleased<Repeat>(action, times) : nullptr;
}

Action* repeatForever(Action* action) {
    // Without a count, advance never reports an end, so steps after this one in a sequence are not
    // reached.
    return action ? makeAutoreleased<Repeat>(action, std::nullopt) : nullptr;
}

}  // namespace act
}  // namespace lanehold

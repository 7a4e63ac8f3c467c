#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ObjRef.h"

namespace lanehold {

class Node;
class TimelineRun;
struct Timeline;

/// Plays the named timelines of one layout, one at a time. It is the user object of the layout's root, and runs while
/// that root is in the running scene; removing the root stops it.
class TimelineManager : public Ref {
public:
    using Callback = std::function<void()>;

    /// Null when the node is not the root of a layout.
    static TimelineManager* of(const Node* root);

    /// Makes the manager the root's user object.
    static TimelineManager* create(Node& root);
    explicit TimelineManager(Node& root);
    ~TimelineManager() override;

    /// Only before the first `run`.
    void add(Timeline timeline);
    /// Null for an unknown name.
    const Timeline* find(std::string_view name) const;

    /// Cancels the running timeline, with its pending calls and without completion; applies this one's first values at
    /// once, and returns what only other timelines animate to its value in the layout. An unknown name does nothing.
    void run(std::string_view name);
    /// Cancels the running timeline where it stands, with its pending calls and without completion.
    void stop();
    /// Empty when none runs.
    std::string_view runningName() const;

    /// Called whenever a timeline reaches its end, also one that loops or chains, and never from inside `run`. It stays
    /// until it is replaced, which it may do itself; an empty one calls nothing.
    void setCompletionCallback(Callback callback) { completion_ = std::move(callback); }

private:
    friend class TimelineRun;

    void start(const Timeline& timeline, float time);
    void complete(const Timeline& timeline, float overtime);

    Node& root_;
    std::vector<Timeline> timelines_;
    ObjRef<TimelineRun> run_;
    Callback completion_;
};

}  // namespace lanehold

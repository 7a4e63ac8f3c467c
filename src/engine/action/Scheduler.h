#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ObjRef.h"

namespace lanehold {

class Node;

/// The kinds of work of a frame, in the order they run.
enum class TaskKind { Action, Timeline, Step, Timer };

/// Work that a node does over time; see `Node::startTask`. It waits while its node is outside the running scene.
class Task : public Ref {
public:
    explicit Task(TaskKind kind, std::string key = {}) : kind_(kind), key_(std::move(key)) {}

    /// Both the task and its node are held during the call. Whatever it calls may stop it: test `isStopped` afterwards.
    virtual void advance(Node& owner, float dt) = 0;

    void stop() { owner_ = nullptr; }
    bool isStopped() const { return owner_ == nullptr; }
    TaskKind kind() const { return kind_; }
    const std::string& key() const { return key_; }

private:
    friend class Scheduler;

    TaskKind kind_;
    std::string key_;
    Node* owner_ = nullptr;
};

/// Runs every task once a frame: kind by kind, and within a kind in the order they were started. A task started during
/// a tick first runs in the next.
class Scheduler {
public:
    static Scheduler& shared();

    void add(Node& owner, Task& task);
    void tick(float dt);
    /// Stops everything.
    void clear();

private:
    void admitStarted();

    std::array<std::vector<ObjRef<Task>>, 4> running_;
    std::vector<ObjRef<Task>> started_;
};

}  // namespace lanehold

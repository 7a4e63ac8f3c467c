/*
 * Runs a node's actions, per-frame step and timers as tasks, each held in the node's own list and
 * handed to the shared scheduler. Stopping a task only marks it: lookups pass over it from then
 * on, and its entry leaves the list when the node's next task starts or the work of its subtree is
 * stopped.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/action/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace lanehold {
namespace {

/// Plays an action on its node until the action ends.
class ActionTask : public Task {
public:
    ActionTask(Action* action, std::string_view key) : Task(TaskKind::Action, std::string(key)), action_(action) {}

    void advance(Node& owner, float dt) override {
        if (action_->advance(owner, dt, *this)) stop();
    }

private:
    ObjRef<Action> action_;
};

/// Calls the node's own update every frame.
class StepTask : public Task {
public:
    StepTask() : Task(TaskKind::Step) {}

    void advance(Node& owner, float dt) override { owner.update(dt); }
};

/// Calls back after an interval, once or again and again.
class TimerTask : public Task {
public:
    TimerTask(std::string_view key, float interval, bool repeats, Node::TimerCallback callback)
        : Task(TaskKind::Timer, std::string(key)),
          interval_(interval),
          repeats_(repeats),
          callback_(std::move(callback)) {}

    void setInterval(float interval) { interval_ = interval; }

    void advance(Node& /*owner*/, float dt) override {
        owed_ += dt;
        unreported_ += dt;
        // With an interval of 1, a sum of 0.999995 already counts as due.
        if (owed_ + kTolerance < interval_) return;

        if (!repeats_) stop();  // First, so that the callback can schedule the same key again.
        // Without a positive interval there is nothing to divide the time by, and a single shot
        // has no later call, so either reports all the time since the last call at once.
        if (!repeats_ || interval_ <= 0) {
            owed_ = 0;
            return callback_(static_cast<float>(std::exchange(unreported_, 0)));
        }
        // After 2.5 seconds at an interval of 1, two calls are due: each gets 1.25, and 0.5 stays
        // owed towards the next. The conditions are tested anew each round because the callback
        // may stop the timer or set its interval to 0, which would divide by zero.
        while (!isStopped() && interval_ > 0 && owed_ + kTolerance >= interval_) {
            // The calls that catch up share the elapsed time between them.
            const double elapsed = unreported_ / std::floor((owed_ + kTolerance) / interval_);
            owed_ -= interval_;
            unreported_ -= elapsed;
            callback_(static_cast<float>(elapsed));
        }
    }

private:
    /// Sums of frame times fall a hair short of the whole they stand for.
    static constexpr double kTolerance = 1e-5;

    float interval_ = 0;
    bool repeats_ = false;
    Node::TimerCallback callback_;
    double owed_ = 0;
    double unreported_ = 0;
};

}  // namespace

// Two runs may share a key, the empty one included; `stopAction` then ends only the oldest still
// going.
void Node::runAction(Action* action, std::string_view key) {
    if (!softAssert(action, "there is no action to run")) return;
    action->start(*this);
    startTask(makeAutoreleased<ActionTask>(action, key));
}

void Node::stopAction(std::string_view key) {
    if (Task* task = findTask(TaskKind::Action, key)) task->stop();
}

void Node::stopAllActions() {
    stopTasks(TaskKind::Action);
}

int Node::numberOfRunningActions() const {
    return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(), [](const Task* task) {
        return !task->isStopped() && task->kind() == TaskKind::Action;
    }));
}

void Node::scheduleUpdate() {
    // A second call while the step is scheduled adds no second task, so `update` is not run twice
    // a frame.
    if (!isUpdateScheduled()) startTask(makeAutoreleased<StepTask>());
}

void Node::unscheduleUpdate() {
    stopTasks(TaskKind::Step);
}

bool Node::isUpdateScheduled() const {
    return findTask(TaskKind::Step, {}) != nullptr;
}

void Node::schedule(std::string_view key, float interval, TimerCallback callback) {
    startTimer(key, interval, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
    startTimer(key, delay, false, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    if (Task* task = findTask(TaskKind::Timer, key)) task->stop();
}

void Node::unscheduleAll() {
    stopTasks(TaskKind::Step);
    stopTasks(TaskKind::Timer);
}

bool Node::isScheduled(std::string_view key) const {
    return findTask(TaskKind::Timer, key) != nullptr;
}

void Node::startTask(Task* task) {
    std::erase_if(tasks_, [](const Task* other) { return other->isStopped(); });
    tasks_.emplace_back(task);
    Scheduler::shared().add(*this, *task);
}

void Node::startTimer(std::string_view key, float interval, bool repeats, TimerCallback callback) {
    // A live timer keeps its callback, its repeat mode and the time it has gathered; the new
    // callback is dropped. With 0.4 seconds gathered, a new interval of 0.3 makes it due at its
    // next advance.
    if (auto* timer = dynamic_cast<TimerTask*>(findTask(TaskKind::Timer, key))) return timer->setInterval(interval);
    startTask(makeAutoreleased<TimerTask>(key, interval, repeats, std::move(callback)));
}

Task* Node::findTask(TaskKind kind, std::string_view key) const {
    for (Task* task : tasks_) {
        if (!task->isStopped() && task->kind() == kind && task->key() == key) return task;
    }
    return nullptr;
}

void Node::stopTasks(TaskKind kind) {
    for (Task* task : tasks_) {
        if (task->kind() == kind) task->stop();
    }
}

void Node::stopWorkOfSubtree() {
    // Steps stay in the list, so `update` resumes if the node enters again, without another
    // `scheduleUpdate`.
    for (Task* task : tasks_) {
        if (task->kind() != TaskKind::Step) task->stop();
    }
    // A stopped task may hold the node itself, through its callback.
    std::erase_if(tasks_, [](const Task* task) { return task->isStopped(); });
    for (Node* child : children_) child->stopWorkOfSubtree();
}

}  // namespace lanehold

#include "engine/action/Scheduler.h"

#include "engine/base/Prefetch.h"
#include "engine/scene/Node.h"

namespace lanehold {
namespace {

/// How far a tick asks ahead for the tasks, and for how much of the next task's node.
constexpr std::size_t kTasksAhead = 2;
constexpr std::size_t kOwnerLines = 2;

}  // namespace

Scheduler& Scheduler::shared() {
    static auto& scheduler = *new Scheduler;
    return scheduler;
}

void Scheduler::add(Node& owner, Task& task) {
    task.owner_ = &owner;
    started_.emplace_back(&task);
}

void Scheduler::tick(float dt) {
    admitStarted();
    for (std::vector<ObjRef<Task>>& tasks : running_) {
        for (std::size_t index = 0; index < tasks.size(); ++index) {
            // A task and its node are far apart from the next ones in memory.
            if (index + kTasksAhead < tasks.size()) prefetchObject(tasks[index + kTasksAhead].get());
            if (index + 1 < tasks.size()) prefetchObject(tasks[index + 1]->owner_, kOwnerLines);
            Task* task = tasks[index];
            if (task->isStopped() || !task->owner_->isRunning()) continue;
            const ObjRef<Node> owner = task->owner_;
            task->advance(*owner, dt);
        }
        std::erase_if(tasks, [](const Task* task) { return task->isStopped(); });
    }
}

void Scheduler::clear() {
    admitStarted();
    for (const std::vector<ObjRef<Task>>& tasks : std::exchange(running_, {})) {
        for (Task* task : tasks) task->stop();
    }
}

void Scheduler::admitStarted() {
    for (ObjRef<Task>& task : started_) running_[static_cast<std::size_t>(task->kind())].push_back(std::move(task));
    started_.clear();
}

}  // namespace lanehold

#include "engine/action/Scheduler.h"

#include "engine/scene/Node.h"

namespace lanehold {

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
        for (Task* task : tasks) {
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

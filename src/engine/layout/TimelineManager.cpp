/*
 * Plays one timeline at a time as a TimelineRun task on the layout's root. A start stops the old
 * run, resets what the other timelines touch, poses the first values and hands a new run to the
 * root. The run then moves the tracks, fires the calls that are due and at the end reports to
 * complete, which runs the callback and starts the next timeline. Handlers and the callback may
 * start or stop timelines themselves, so the stopped state is tested after them.
 */
#include "engine/layout/TimelineManager.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/action/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"

namespace lanehold {

/// One playing of a timeline.
class TimelineRun : public Task {
public:
    TimelineRun(TimelineManager& manager, const Timeline& timeline, float time)
        : Task(TaskKind::Timeline), manager_(manager), timeline_(timeline), time_(time) {
        // Handlers are looked up once per run; a root that is no LayoutTarget gets no calls.
        if (auto* target = dynamic_cast<LayoutTarget*>(&manager.root_)) resolveCalls(*target);
    }

    const Timeline& timeline() const { return timeline_; }

    void advance(Node& root, float dt) override {
        // Frames that add up to a key's time must reach it, whatever the rounding.
        constexpr float kRounding = 1e-4f;
        const float before = time_;
        time_ += dt;
        const float reached = time_ + kRounding;
        // With a length of 1, a sum of 0.99995 reaches 1.00005 and ends the run; the tracks are
        // then taken to exactly 1, so the last keys apply in full.
        const bool ended = reached >= timeline_.length;

        for (const Track& track : timeline_.tracks) track.advance(before, ended ? timeline_.length : time_);
        // Begins at the first call even when the run started late, so a call at 0.1 still fires in
        // a run that started at 0.2.
        while (nextCall_ < calls_.size() && calls_[nextCall_].time <= reached) {
            calls_[nextCall_++].handler(&root, ControlEvent::UpInside);
            if (isStopped()) return;
        }
        // The rounding can end a run just short of its length, which must not become a negative
        // start time.
        if (ended) manager_.complete(timeline_, std::max(time_ - timeline_.length, 0.0f));
    }

private:
    /// A handler of the screen, due at a moment of the running timeline.
    struct Call {
        float time = 0;
        LayoutHandler handler;
    };

    void resolveCalls(LayoutTarget& target) {
        for (const auto& [time, name] : timeline_.calls) {
            if (name.empty()) {
                logLine("Unexpected empty selector.");
            } else if (LayoutHandler handler = target.resolveTimelineCall(name)) {
                calls_.push_back({time, std::move(handler)});
            } else if (const ObjRef<Action> action = target.resolveTimelineCallback(name.c_str())) {
                // The action is started and given a single step of zero time; this run does not
                // advance it further.
                calls_.push_back({time, [this, action](Node* root, ControlEvent) {
                                      action->start(*root);
                                      action->advance(*root, 0, *this);
                                  }});
            }
        }
    }

    TimelineManager& manager_;
    const Timeline& timeline_;
    std::vector<Call> calls_;
    std::size_t nextCall_ = 0;
    float time_ = 0;
};

TimelineManager* TimelineManager::of(const Node* root) {
    return root ? dynamic_cast<TimelineManager*>(root->getUserObject()) : nullptr;
}

TimelineManager* TimelineManager::create(Node& root) {
    auto* manager = makeAutoreleased<TimelineManager>(root);
    root.setUserObject(manager);
    return manager;
}

TimelineManager::TimelineManager(Node& root) : root_(root) {}

TimelineManager::~TimelineManager() {
    // The run holds references to this manager and to one of its timelines.
    if (run_) run_->stop();
}

void TimelineManager::add(Timeline timeline) {
    // A growing vector may move its elements, while a run keeps a reference to its timeline.
    timelines_.push_back(std::move(timeline));
}

const Timeline* TimelineManager::find(std::string_view name) const {
    const auto found = std::ranges::find(timelines_, name, &Timeline::name);
    return found == timelines_.end() ? nullptr : &*found;
}

void TimelineManager::run(std::string_view name) {
    if (const Timeline* timeline = find(name)) start(*timeline, 0);
}

void TimelineManager::stop() {
    if (run_) run_->stop();
}

std::string_view TimelineManager::runningName() const {
    return run_ && !run_->isStopped() ? run_->timeline().name : std::string_view{};
}

void TimelineManager::start(const Timeline& timeline, float time) {
    stop();
    // Rest values go in before the pose, since both timelines may drive the same channel and the
    // new one must win.
    for (const Timeline& other : timelines_) {
        if (&other != &timeline) std::ranges::for_each(other.tracks, &Track::returnToRest);
    }
    for (const Track& track : timeline.tracks) track.pose(time);
    run_ = makeAutoreleased<TimelineRun>(*this, timeline, time);
    root_.startTask(run_);
}

void TimelineManager::complete(const Timeline& timeline, float overtime) {
    // The run goes on through the callback, which shows afterwards whether that started another or removed the root.
    const ObjRef<TimelineManager> keepAlive = this;
    const ObjRef<TimelineRun> finished = run_;
    // Calls a copy, because the callback may replace completion_ while it runs.
    if (const Callback completion = completion_) completion();
    if (finished->isStopped()) return;

    finished->stop();
    // A long frame may overshoot the whole next timeline: 0.7 over with a length of 0.5 starts at
    // 0.5.
    if (const Timeline* next = find(timeline.next)) start(*next, std::min(overtime, next->length));
}

}  // namespace lanehold

/*
 * Adds up elapsed time under named counters. Code registers a name once, then creates a timer
 * object with the returned id in each scope to be measured; the timer's destructor adds the time.
 */
#include "game/core/ProfileManager.h"

#include "engine/base/WallClock.h"

namespace lanehold {

ProfileManager* ProfileManager::instance() {
    // Never deleted, so timers that end during program shutdown still have a manager to report to.
    static auto* const manager = new ProfileManager;
    return manager;
}

int ProfileManager::reg(const char* name) {
    counters_.push_back({name});
    // The id is the counter's index. Registering a name twice gives two separate counters.
    return static_cast<int>(counters_.size()) - 1;
}

void ProfileManager::addTime(int id, float seconds) {
    counters_[id].seconds += seconds;
}

void ProfileManager::getResult(const std::function<void(const char* name, float seconds)>& callback) const {
    for (const Counter& counter : counters_) callback(counter.name.c_str(), counter.seconds);
}

ProfileTime::ProfileTime(int id) : start_(wallClock::timeOfDay()), id_(id) {}

ProfileTime::~ProfileTime() {
    constexpr float kMicrosecondsPerSecond = 1'000'000;
    const timeval now = wallClock::timeOfDay();
    // Whole seconds are subtracted before the conversion, as a float cannot hold a present-day
    // time to the second. From 10.9 to 12.1 this gives 2 - 0.8 = 1.2.
    const float elapsed = static_cast<float>(now.tv_sec - start_.tv_sec) +
                          static_cast<float>(now.tv_usec - start_.tv_usec) / kMicrosecondsPerSecond;
    ProfileManager::instance()->addTime(id_, elapsed);
}

}  // namespace lanehold

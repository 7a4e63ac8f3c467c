#pragma once

#include <sys/time.h>

#include <functional>
#include <string>
#include <vector>

namespace lanehold {

/// Named counters of the seconds spent loading things. A timed place registers once and measures every run:
///
///     static const int counter = ProfileManager::instance()->reg("readCSV");
///     const ProfileTime timing(counter);
class ProfileManager {
public:
    /// Made on first use and never destroyed.
    static ProfileManager* instance();

    /// Always makes a new counter, also for a name that is taken.
    int reg(const char* name);
    /// `id` must come from `reg`.
    void addTime(int id, float seconds);
    /// Reports the counters in the order of their registration.
    void getResult(const std::function<void(const char* name, float seconds)>& callback) const;

private:
    /// The time spent in one named piece of work.
    struct Counter {
        std::string name;
        float seconds = 0;
    };

    std::vector<Counter> counters_;
};

/// Adds its own lifetime, by the wall clock, to a counter.
class ProfileTime {
public:
    explicit ProfileTime(int id);
    ProfileTime(const ProfileTime&) = delete;
    ProfileTime& operator=(const ProfileTime&) = delete;
    ~ProfileTime();

private:
    timeval start_{};
    int id_ = 0;
};

}  // namespace lanehold

#pragma once

#include <sys/time.h>

#include <chrono>
#include <ctime>
#include <functional>

namespace lanehold {

/// Spans of time, in seconds.
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// The one source of the time of day. Nothing else asks the system, so that a test can make hours pass.
namespace wallClock {

using Source = std::function<std::chrono::microseconds()>;

/// Time since the epoch.
std::chrono::microseconds now();
std::time_t seconds();
timeval timeOfDay();

/// Null goes back to the system's clock.
void setSource(Source source);

}  // namespace wallClock
}  // namespace lanehold

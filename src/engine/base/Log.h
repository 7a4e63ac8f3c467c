#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace lanehold {

/// Writes one line to the platform log.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

using LogSink = std::function<void(std::string_view line)>;

/// Sends the log somewhere else than standard output (null sends it back) and returns the sink it replaces.
LogSink setLogSink(LogSink sink);

/// The non-fatal assertion: a false condition is logged and counted, and the program goes on. Returns the condition,
/// so that a caller can step aside: `if (!softAssert(trap, "spot without a trap")) return;`
bool softAssert(bool condition, std::string_view message, std::source_location where = std::source_location::current());

/// How many soft assertions have failed since the process started.
int failedAssertionCount();

}  // namespace lanehold

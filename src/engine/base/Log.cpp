/*
 * Formats printf-style text and sends log lines to a replaceable sink, or to standard output while
 * none is set; failed soft assertions are counted and logged the same way.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace lanehold {
namespace {

int failedAssertions = 0;

/// Never destroyed: static objects log before `main` starts and after it returns.
LogSink& currentSink() {
    static auto& sink = *new LogSink;
    return sink;
}

[[gnu::format(printf, 1, 0)]] std::string formatArguments(const char* format, std::va_list arguments) {
    std::va_list again;
    // Measuring the text uses up arguments, so the second pass needs its own copy.
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    // A formatting error gives a negative length, which becomes an empty string.
    std::string text(length > 0 ? length : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace

void logLine(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string line = formatArguments(format, arguments);
    va_end(arguments);

    if (currentSink()) {
        currentSink()(line);
    } else {
        std::puts(line.c_str());
    }
}

std::string formatText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatArguments(format, arguments);
    va_end(arguments);
    return text;
}

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

bool softAssert(bool condition, std::string_view message, std::source_location where) {
    if (condition) return true;
    ++failedAssertions;
    std::string_view file = where.file_name();
    // Without a slash, rfind returns npos, and adding 1 wraps to 0, so the whole name stays.
    file.remove_prefix(file.rfind('/') + 1);
    // A string_view need not end in a null, which %s requires, hence the copy of message.
    logLine("Assert failed: %s (%s:%u)", std::string(message).c_str(), file.data(), where.line());
    return false;
}

int failedAssertionCount() {
    return failedAssertions;
}

}  // namespace lanehold

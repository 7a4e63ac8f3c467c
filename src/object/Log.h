#pragma once

/// The framework's own diagnostics. They mark its failure points and print nothing: what a player or a developer should
/// see goes through the engine's log.
namespace oo {

[[gnu::format(printf, 2, 3)]] inline void logError(int /*level*/, const char* /*format*/, ...) {}
[[gnu::format(printf, 2, 3)]] inline void logWarning(int /*level*/, const char* /*format*/, ...) {}
[[gnu::format(printf, 2, 3)]] inline void logNotice(int /*level*/, const char* /*format*/, ...) {}
[[gnu::format(printf, 2, 3)]] inline void logInfo(int /*level*/, const char* /*format*/, ...) {}

}  // namespace oo

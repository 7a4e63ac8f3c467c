#pragma once

#include <cstddef>

namespace lanehold {

constexpr std::size_t kCacheLine = 64;

/// Asks for the first `lines` cache lines of an object before they are read. A walk over objects that were allocated
/// far apart waits on memory more than it computes; asking for the next ones while this one is worked on hides most of
/// that wait. It changes nothing else and is harmless for null.
inline void prefetchObject(const void* object, std::size_t lines = 1) {
    const char* start = static_cast<const char*>(object);
    for (std::size_t line = 0; line < lines; ++line) __builtin_prefetch(start + line * kCacheLine);
}

}  // namespace lanehold

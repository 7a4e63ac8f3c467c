#pragma once

namespace lanehold {

/// Base of a class that owns what a copy would release twice or leave pointing at the original: such a class can be
/// neither copied nor moved.
class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

}  // namespace lanehold

#pragma once

namespace lanehold {

/// An int that never lies in memory as its plain value, so that scanning memory does not find it. Starts at 0.
class SafeNum {
public:
    constexpr int getValue() const { return stored_ ^ kMask; }
    constexpr void setValue(int value) { stored_ = value ^ kMask; }
    /// Wraps around instead of overflowing.
    constexpr void add(int amount) {
        setValue(static_cast<int>(static_cast<unsigned>(getValue()) + static_cast<unsigned>(amount)));
    }

private:
    static constexpr int kMask = 0x5b3c96e7;

    int stored_ = kMask;
};

}  // namespace lanehold

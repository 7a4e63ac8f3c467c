#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

namespace lanehold {

/// The minutes and seconds of a countdown, each of at least two digits: 125 seconds is "02:05".
inline std::string clockText(int seconds) {
    constexpr int kLastSingleDigit = 9;
    const int minutes = seconds / kSecondsPerMinute;
    const int rest = seconds % kSecondsPerMinute;
    return formatText("%s%d:%s%d", minutes > kLastSingleDigit ? "" : "0", minutes, rest > kLastSingleDigit ? "" : "0",
                      rest);
}

}  // namespace lanehold

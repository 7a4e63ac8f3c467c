#include "engine/base/WallClock.h"

#include <utility>

namespace lanehold::wallClock {
namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;

/// Never destroyed: static objects read the clock before `main` starts and after it returns.
Source& currentSource() {
    static auto& source = *new Source;
    return source;
}

}  // namespace

microseconds now() {
    if (currentSource()) return currentSource()();
    return duration_cast<microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

std::time_t seconds() {
    return duration_cast<std::chrono::seconds>(now()).count();
}

timeval timeOfDay() {
    const microseconds time = now();
    const auto whole = duration_cast<std::chrono::seconds>(time);
    return {whole.count(), (time - whole).count()};
}

void setSource(Source source) {
    currentSource() = std::move(source);
}

}  // namespace lanehold::wallClock

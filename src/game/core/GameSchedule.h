#pragma once

namespace lanehold {

/// A moment of the battle's clock, in seconds. Nothing reads it.
struct GameSchedule {
    float time = 0;
};

}  // namespace lanehold

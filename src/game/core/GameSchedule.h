#pragma once

namespace lanehold {

struct GameSchedule {
    float time = 0;
};

}  // namespace lanehold

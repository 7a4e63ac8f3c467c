#pragma once

#include <cstdio>

#include "pilot/Pilot.h"

namespace lanehold {

/// What one process holds between battles.
struct Holdings {
    long nodes = 0;
    long nodesInScene = 0;
    long textureBytes = 0;
    long residentBytes = 0;
};

/// The `soak` command: `battles` battles in one process, in turn to their end and given up through the pause screen
/// after a while, each followed by a line of what the process holds in the lobby. False for a stuck game, a failed
/// assertion, or holdings at the end above those after the fifth battle by more than a little.
bool runSoak(const PilotSettings& settings, int battles, std::FILE* out);

}  // namespace lanehold

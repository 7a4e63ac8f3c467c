#pragma once

#include <cstdio>

#include "pilot/Pilot.h"

namespace lanehold {

/// The `replay` command: runs the settings' recording to its end, drawing the scene every `drawEvery` frames unless
/// that is 0. False when it does not end, or for a failed assertion.
bool runReplay(const PilotSettings& settings, int drawEvery, std::FILE* out);

}  // namespace lanehold

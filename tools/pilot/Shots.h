#pragma once

#include <cstdio>
#include <string>

#include "pilot/Pilot.h"

namespace lanehold {

/// The `shots` command: a picture of every stop of the screen tour into `folder`, made if need be. Pictures are
/// numbered in the order taken: "042-stage07-battle.png".
bool runShots(PilotSettings settings, const std::string& folder, std::FILE* out);

}  // namespace lanehold

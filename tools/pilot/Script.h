#pragma once

#include <cstdio>
#include <string>

#include "pilot/Pilot.h"

namespace lanehold {

/// Plays a file of steps, one a line, in design points with y up; `#` starts a comment line:
///
///     wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 SECONDS | back | console TEXT | shot FILE.png | state
///     press HANDLER | lobby [STAGES_WON [GEMS]] (from launch) | stage NUMBER (from the lobby)
///
/// Reports to `out`. False when a step is malformed or fails.
bool runScript(PilotSettings settings, const std::string& path, std::FILE* out);

}  // namespace lanehold

#pragma once

#include "host/Options.h"

namespace lanehold {

/// Does on a desktop what a phone's activity does: opens the window, launches the game and runs its frames until it
/// ends. Returns the process's exit status.
int runOnDesktop(const Options& options);

}  // namespace lanehold

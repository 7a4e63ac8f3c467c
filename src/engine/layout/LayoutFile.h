#pragma once

#include <string>

#include "engine/layout/LayoutValue.h"

namespace lanehold {

/// The table that a layout file returns. A file runs once, without Lua's libraries and within limits of time and
/// memory, and its table then stays for the rest of the run. Null, after a log line, for a missing or broken file.
const LayoutValue* loadLayoutFile(const std::string& path);

/// The file that `name` stands for inside the layout `from`: "kit" in "ccb/Pause.ccbi" is "ccb/kit.ccbi".
std::string siblingLayoutPath(const std::string& from, const std::string& name);

}  // namespace lanehold

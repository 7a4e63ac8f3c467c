#pragma once

#include <string>
#include <vector>

namespace lanehold {

/// Runs one typed line: "win", "set_star INDEX PROGRESS", "dump", "dump_cache", "dump_profile" or "rescue".
/// Anything else is ignored.
void onConsoleCommand(const std::string& line);
/// `words` holds the whole line, the command included.
void onConsoleCommand(const std::string& command, const std::vector<std::string>& words);

}  // namespace lanehold

#pragma once

#include <string>

/// Flags that outlast the process, in "preferences.xml" of the writable folder.
namespace lanehold::keyValueStore {

/// False when unset.
bool getBool(const std::string& key);
/// Saved at once, atomically.
void setBool(const std::string& key, bool value);

}  // namespace lanehold::keyValueStore

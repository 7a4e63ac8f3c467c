#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigRecord.h"

namespace lanehold {

/// The trap kinds that the player can own, in the order of the profile and the screens. Entry 0 is the camp.
class TrapListConfig : public ConfigRecord<TrapListConfig> {
public:
    /// One trap kind of the list.
    struct TrapInfo {
        std::string trap;  ///< A trap upgrade id.
    };

    std::vector<TrapInfo> traps;
};

/// Appends the entries of the Lua file's table `traps` in the order of their keys as text: 1, 10, 11, 2...
void loadTrapListConfig(const std::string& path, TrapListConfig* list);

}  // namespace lanehold

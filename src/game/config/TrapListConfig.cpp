/*
 * Collects the `trap` string of each entry in a Lua table into the list, with an empty default;
 * without the table, the list stays as it was.
 */
#include "game/config/TrapListConfig.h"

#include "game/config/LuaFields.h"

namespace lanehold {

namespace {

TrapListConfig::TrapInfo getTrapInfo(const CElement& entry) {
    return {entry.getStringElementDefalut("trap", "")};
}

}  // namespace

void loadTrapListConfig(const std::string& path, TrapListConfig* list) {
    const LuaFile file(path);
    const CElement* entries = file.global("traps");
    if (!entries) return;
    for (const auto& [key, entry] : entries->getElementMap()) {
        list->traps.push_back(getTrapInfo(*entry));
    }
}

}  // namespace lanehold

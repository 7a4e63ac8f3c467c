#include "game/config/TrapListConfig.h"

#include "game/config/LuaFields.h"

namespace lanehold {

void loadTrapListConfig(const std::string& path, TrapListConfig* list) {
    const LuaFile file(path);
    const CElement* entries = file.global("traps");
    if (!entries) return;
    for (const auto& [key, entry] : entries->getElementMap()) {
        LuaFields(*entry).read(list->traps.emplace_back().trap, "trap");
    }
}

}  // namespace lanehold

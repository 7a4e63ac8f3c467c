#pragma once

#include "engine/base/Log.h"

struct lua_State;

namespace lanehold {

/// All that the game offers to Lua; see MyLuaModule.pkg.
class LuaNpc {
public:
    static void log() { logLine("tttt"); }
};

}  // namespace lanehold

// Generated from MyLuaModule.pkg. Both register the module and return 1; the second is for `require`.
extern "C" int tolua_MyLuaModule_open(lua_State* state);
extern "C" int luaopen_MyLuaModule(lua_State* state);

/*
 * Opens one Lua state on first use and closes it at exit; installing is a separate step, and the
 * installed engine is pointed to, not owned.
 */
#include "engine/io/ScriptEngine.h"

#include <lua.hpp>

namespace lanehold {
namespace {

ScriptEngine* installedEngine = nullptr;

}  // namespace

ScriptEngine& ScriptEngine::defaultEngine() {
    static ScriptEngine engine;
    return engine;
}

ScriptEngine* ScriptEngine::installed() {
    return installedEngine;
}

void ScriptEngine::install(ScriptEngine* engine) {
    installedEngine = engine;
}

ScriptEngine::ScriptEngine() : state_(luaL_newstate(), &lua_close) {
    luaL_openlibs(state());
}

}  // namespace lanehold

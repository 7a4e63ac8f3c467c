#pragma once

#include <memory>

struct lua_State;

namespace lanehold {

/// The program's own Lua state, with the standard libraries. Tables and layouts never run in it.
class ScriptEngine {
public:
    /// Made on first use.
    static ScriptEngine& defaultEngine();
    /// The engine that scripts would run on; null until one is installed.
    static ScriptEngine* installed();
    static void install(ScriptEngine* engine);

    lua_State* state() const { return state_.get(); }

private:
    ScriptEngine();

    std::unique_ptr<lua_State, void (*)(lua_State*)> state_;
};

}  // namespace lanehold

/*
 * Runs Lua code and reads values from the tables it leaves on the stack. load() pushes a chunk,
 * call() replaces it with its results, and the readers then expect a table on top. Field readers
 * leave the stack as they found it, whereas forEachItem() consumes its array.
 */
#include "Lua.h"

#include <cstdio>

namespace lanehold::bake {

Lua::Lua() : state_(luaL_newstate(), lua_close) {
    luaL_openlibs(*this);
}

void Lua::load(const std::string& text, const fs::path& file) const {
    // The '@' marks the chunk name as a file name, so that messages begin with "file:line:", the
    // form stopWithError() takes apart.
    if (luaL_loadbuffer(*this, text.data(), text.size(), ('@' + file.string()).c_str())) stopWithError({file});
}

void Lua::call(int arguments, int results, const Place& place) const {
    if (lua_pcall(*this, arguments, results, 0)) stopWithError(place);
}

void Lua::stopWithError(Place place) const {
    const std::string message = lua_isstring(*this, -1) ? lua_tostring(*this, -1) : "unknown error";
    int line = 0, used = 0;
    std::sscanf(message.c_str(), "%*[^:]:%d: %n", &line, &used);
    if (used == 0) stop(place, message);

    // Lua shortens a long path to "..." and its end.
    const std::string file = message.substr(0, message.find(':'));
    if (!file.starts_with("...") || !place.file.native().ends_with(file.substr(3))) place.file = file;
    stop({place.file, line}, message.substr(used));
}

double Lua::number(const char* field, double otherwise) const {
    lua_getfield(*this, -1, field);
    const double value = lua_isnumber(*this, -1) ? lua_tonumber(*this, -1) : otherwise;
    lua_pop(*this, 1);
    return value;
}

std::string Lua::text(const char* field, const std::string& otherwise) const {
    lua_getfield(*this, -1, field);
    // Copied before the pop, since Lua may free the characters afterwards.
    std::string value = lua_isstring(*this, -1) ? lua_tostring(*this, -1) : otherwise;
    lua_pop(*this, 1);
    return value;
}

bool Lua::flag(const char* field) const {
    lua_getfield(*this, -1, field);
    const bool value = lua_toboolean(*this, -1);
    lua_pop(*this, 1);
    return value;
}

void Lua::forEachItem(const std::function<void()>& visit) const {
    const int count = static_cast<int>(lua_objlen(*this, -1));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(*this, -1, i);
        // `visit` must leave the stack as it found it, or the pop removes the wrong value.
        visit();
        lua_pop(*this, 1);
    }
    lua_pop(*this, 1);
}

}  // namespace lanehold::bake

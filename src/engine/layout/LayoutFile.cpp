/*
 * Runs a layout file as a Lua script and copies the table it returns into a LayoutValue tree that
 * outlives the Lua state. loadLayoutFile keeps each tree under its full path and starts a Sandbox
 * for a path it does not have yet. The Sandbox opens no Lua libraries: runPrelude defines the few
 * functions that layouts get, compile loads the file, and copyTop walks the result. Instructions,
 * memory, nesting and the number of values are bounded, and going over a bound ends in a log line
 * and no layout.
 */
#include "engine/layout/LayoutFile.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace lanehold {
namespace {

// Covers the prelude, the layout and its includes together, as they all run in one state with one
// hook.
constexpr int kInstructionLimit = 5'000'000;
constexpr std::size_t kMemoryLimit = 64 << 20;
constexpr int kDepthLimit = 64;
constexpr int kValueLimit = 500'000;

/// What every layout can use. It receives the three things that Lua cannot do without its libraries.
constexpr std::string_view kPrelude = R"(
local compile, next, typeOf = ...
type = typeOf

function pairs(table) return next, table end

local function nextItem(list, index)
    if list[index + 1] ~= nil then return index + 1, list[index + 1] end
end
function ipairs(list) return nextItem, list, 0 end

function with(...)
    local merged = {}
    for _, table in pairs({ ... }) do
        for key, value in pairs(table) do merged[key] = value end
    end
    return merged
end

local included = {}
function include(name)
    if not included[name] then included[name] = { compile(name)() } end
    return included[name][1]
end

for _, class in ipairs { "Node", "Layer", "ColorLayer", "Sprite", "NineSlice", "BitmapLabel", "OutlineLabel",
                         "Menu", "MenuItem", "ControlButton", "Layout" } do
    _G_[class] = function(fields) return with({ class = class }, fields) end
end
_G_ = nil
)";

/// A Lua state that runs one layout and what it includes.
class Sandbox {
public:
    explicit Sandbox(std::string path) : path_(std::move(path)) {}

    std::optional<LayoutValue> run() {
        LayoutValue layout;
        // Each step leaves on the stack either what the next one needs or, when it fails, an error
        // value on top, which the branch reads.
        if (!runPrelude() || !compile(path_) || lua_pcall(lua_.get(), 0, 1, 0) != 0) {
            const char* message = lua_tostring(lua_.get(), -1);
            return fail(message ? message : "unknown error");
        }
        if (!lua_istable(lua_.get(), -1)) return fail("it must return a table");
        if (!copyTop(layout, 0)) return fail("its table is too large or contains itself");
        return layout;
    }

private:
    std::nullopt_t fail(const char* reason) const {
        logLine("Cannot read layout %s: %s", path_.c_str(), reason);
        return std::nullopt;
    }

    bool runPrelude() {
        lua_State* lua = lua_.get();
        lua_sethook(lua, stopRunaway, LUA_MASKCOUNT, kInstructionLimit);
        // Without the libraries there is no _G, so the prelude gets the globals table under this
        // name, adds the node constructors to it and clears the name again.
        lua_pushvalue(lua, LUA_GLOBALSINDEX);
        lua_setglobal(lua, "_G_");
        if (luaL_loadbuffer(lua, kPrelude.data(), kPrelude.size(), "=prelude") != 0) return false;
        // The sandbox travels as an upvalue, which is how the static compileIncluded gets back to
        // it. The three values pushed here must keep the order of the prelude's first line.
        lua_pushlightuserdata(lua, this);
        lua_pushcclosure(lua, compileIncluded, 1);
        lua_pushcfunction(lua, next);
        lua_pushcfunction(lua, typeOf);
        return lua_pcall(lua, 3, 0, 0) == 0;
    }

    /// Pushes the file as a function, or else a message.
    bool compile(const std::string& path) {
        const std::optional<std::string> source = files::read(path);
        // Lua trusts compiled chunks blindly.
        if (!source || source->starts_with(LUA_SIGNATURE[0])) {
            lua_pushfstring(lua_.get(), "%s is missing or is not text", path.c_str());
            return false;
        }
        return luaL_loadbuffer(lua_.get(), source->data(), source->size(), ("@" + path).c_str()) == 0;
    }

    bool copyTop(LayoutValue& value, int depth) {
        lua_State* lua = lua_.get();
        // A table that contains itself runs into these limits instead of recursing forever.
        // values_ counts over the whole copy, and the stack is checked because each level of
        // tables keeps a key and a value on it.
        if (depth > kDepthLimit || ++values_ > kValueLimit || !lua_checkstack(lua, LUA_MINSTACK)) return false;
        switch (lua_type(lua, -1)) {
            case LUA_TBOOLEAN: value.content = lua_toboolean(lua, -1) != 0; return true;
            case LUA_TNUMBER: value.content = static_cast<float>(lua_tonumber(lua, -1)); return true;
            case LUA_TSTRING: value.content = std::string(lua_tostring(lua, -1)); return true;
            case LUA_TTABLE: return copyTable(value, depth);
            default: return true;
        }
    }

    bool copyTable(LayoutValue& table, int depth) {
        lua_State* lua = lua_.get();
        std::map<lua_Number, LayoutValue> items;
        for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1)) {
            LayoutValue value;
            if (!copyTop(value, depth + 1)) return false;
            // The type is tested before the conversion, because lua_tostring would turn a number
            // key into a string in place and so confuse lua_next.
            if (lua_type(lua, -2) == LUA_TSTRING)
                table.fields.push_back({lua_tostring(lua, -2), std::move(value)});
            else if (lua_type(lua, -2) == LUA_TNUMBER)
                items[lua_tonumber(lua, -2)] = std::move(value);
        }
        table.content = LayoutValue::Table{};
        // The map has put the items in index order, and gaps close up: indices 1 and 3 become
        // items 0 and 1.
        for (auto& [index, item] : items) table.items.push_back(std::move(item));
        std::ranges::sort(table.fields, {}, &LayoutValue::Field::name);
        return true;
    }

    // A Lua error jumps over destructors, so these four raise one only while they hold no object.

    static int compileIncluded(lua_State* lua) {
        auto* sandbox = static_cast<Sandbox*>(lua_touserdata(lua, lua_upvalueindex(1)));
        const char* name = luaL_checkstring(lua, 1);
        // Resolved against the main layout's path, even when an included file does the including.
        const bool compiled = sandbox->compile(siblingLayoutPath(sandbox->path_, name));
        return compiled ? 1 : lua_error(lua);
    }

    static int next(lua_State* lua) {
        luaL_checktype(lua, 1, LUA_TTABLE);
        lua_settop(lua, 2);
        return lua_next(lua, 1) != 0 ? 2 : 0;
    }

    static int typeOf(lua_State* lua) {
        lua_settop(lua, 1);
        lua_pushstring(lua, luaL_typename(lua, 1));
        return 1;
    }

    static void stopRunaway(lua_State* lua, lua_Debug*) { luaL_error(lua, "it runs for too long"); }

    static void* allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize) {
        std::size_t& used = static_cast<Sandbox*>(sandbox)->memoryUsed_;
        // Null makes Lua raise a memory error. The limit does not refuse a shrinking block, since
        // Lua relies on shrinking to succeed.
        if (newSize > oldSize && used + (newSize - oldSize) > kMemoryLimit) return nullptr;
        used = used - oldSize + newSize;
        if (newSize > 0) return std::realloc(block, newSize);
        std::free(block);
        return nullptr;
    }

    std::string path_;
    std::size_t memoryUsed_ = 0;
    int values_ = 0;
    // Declared last, so that memoryUsed_ is set before lua_newstate first allocates and still
    // exists while lua_close frees the blocks.
    std::unique_ptr<lua_State, decltype(&lua_close)> lua_{lua_newstate(allocate, this), lua_close};
};

}  // namespace

const LayoutValue* loadLayoutFile(const std::string& path) {
    static std::map<std::string, LayoutValue> layouts;
    const std::string fullPath = files::fullPath(path);
    if (const auto known = layouts.find(fullPath); known != layouts.end()) return &known->second;
    std::optional<LayoutValue> layout = Sandbox(path).run();
    // Map entries do not move, so the pointers handed out stay valid as more layouts load. A
    // failure is not stored, so the next call runs the file again.
    return layout ? &layouts.emplace(fullPath, std::move(*layout)).first->second : nullptr;
}

std::string siblingLayoutPath(const std::string& from, const std::string& name) {
    return files::pathRelativeToFile(name + ".ccbi", from);
}

}  // namespace lanehold

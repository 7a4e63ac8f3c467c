/*
 * Turns a Lua chunk into a tree of heap nodes that outlives the interpreter. A load runs the chunk
 * in a fresh state, pushes its globals table, frees the former tree and has `TreeBuilder` copy the
 * table recursively. A node does not delete its children, so a tree is freed through
 * `freeElement`, and pointers into it die with the next successful load or with `release`. The
 * typed readers check the kind first and give the caller's fallback for a missing key or another
 * kind.
 */
#include "game/core/CLConfig.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/io/FileUtils.h"
#include "object/VFileSystemEngine.h"

namespace lanehold {
namespace {

// `readValue` stores the result of `lua_type` unchanged as the node's kind, so the two numberings
// must agree.
static_assert(ET_Boolean == LUA_TBOOLEAN && ET_Number == LUA_TNUMBER && ET_String == LUA_TSTRING &&
              ET_Table == LUA_TTABLE);

/// Truncated toward zero; nothing when the integer type cannot hold it.
template <class Integer>
std::optional<Integer> truncated(double number) {
    // The upper bound is the negated minimum, a power of two that a double holds exactly; the
    // maximum of a 64-bit type would be rounded up. NaN fails both comparisons. 2.9 gives 2 and
    // -2.9 gives -2.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    if (number >= kLowest && number < -kLowest) return static_cast<Integer>(number);
    return std::nullopt;
}

/// Copies Lua tables into elements.
class TreeBuilder {
public:
    explicit TreeBuilder(lua_State* state) : state_(state) {}

    /// The table on top of the stack. Null when it lies inside itself or too deep.
    CElement* parse() {
        constexpr std::size_t kMaxDepth = 100;
        constexpr int kKeyAndValue = 2;
        // The address identifies the table. Only tables on the path from the root are in `open_`,
        // so a table reached by two separate paths is copied twice, while one that contains itself
        // is cut off.
        const void* table = lua_topointer(state_, -1);
        if (open_.size() >= kMaxDepth || std::ranges::count(open_, table) > 0 || !lua_checkstack(state_, kKeyAndValue))
            return nullptr;

        open_.push_back(table);
        CElement::Map children;
        // An absolute index, because the pushes below shift the relative ones.
        const int index = lua_gettop(state_);
        // `lua_next` takes the last key from the stack, so only the value is popped after each
        // entry. At the end it pushes nothing, which leaves the table on top again, as the
        // caller's own walk needs.
        for (lua_pushnil(state_); lua_next(state_, index) != 0; lua_pop(state_, 1)) addEntry(children);
        open_.pop_back();
        return new CElement(std::move(children));
    }

private:
    void addEntry(CElement::Map& children) {
        const std::optional<std::string> key = readKey();
        // Different Lua keys can end up as the same text: 1, 1.5 and "1" all become "1". The entry
        // met last wins, and the node it replaces is freed here. An entry without a usable key or
        // value changes nothing.
        if (CElement* value = key ? readValue() : nullptr) {
            CElement*& child = children[*key];
            CLConfig::freeElement(child);
            child = value;
        }
    }

    std::optional<std::string> readKey() const {
        constexpr int kKey = -2;
        // Tests the exact type, since `lua_tostring` would turn a number key into a string in
        // place and confuse the running `lua_next`.
        if (lua_type(state_, kKey) == LUA_TSTRING) return lua_tostring(state_, kKey);
        if (!lua_isnumber(state_, kKey)) return std::nullopt;
        const auto number = truncated<int>(lua_tonumber(state_, kKey));
        return number ? std::optional(std::to_string(*number)) : std::nullopt;
    }

    CElement* readValue() {
        STRU_DATA data{lua_type(state_, -1), {}};
        switch (data.type) {
            case LUA_TBOOLEAN: data.value.number = lua_toboolean(state_, -1); break;
            case LUA_TNUMBER: data.value.number = lua_tonumber(state_, -1); break;
            case LUA_TSTRING: data.value.text = lua_tostring(state_, -1); break;
            // The value is on top of the stack, where `parse` expects its table. A null result
            // makes `addEntry` leave the key out.
            case LUA_TTABLE: return parse();
            default: std::printf("Not support type:%d\n", data.type); return nullptr;
        }
        return new CElement(std::move(data));
    }

    lua_State* state_ = nullptr;
    /// The tables that are being copied, outermost first.
    std::vector<const void*> open_;
};

}  // namespace

// The node still belongs to the tree; the caller must not free it.
CElement* CElement::getElement(std::string_view key) const {
    const auto found = children_.find(key);
    return found == children_.end() ? nullptr : found->second;
}

std::string CElement::getStringValueDefalut(const std::string& fallback) const {
    return data_.type == ET_String ? data_.value.text : fallback;
}

long CElement::getIntegerValueDefault(long fallback) const {
    // A fraction is cut, so 2.7 reads as 2; a number outside the range of `long` gives the
    // fallback.
    return data_.type == ET_Number ? truncated<long>(data_.value.number).value_or(fallback) : fallback;
}

double CElement::getDoubleValueDefault(double fallback) const {
    return data_.type == ET_Number ? data_.value.number : fallback;
}

bool CElement::getBoolValueDefault(bool fallback) const {
    return data_.type == ET_Boolean ? data_.value.number != 0 : fallback;
}

std::string CElement::getStringElementDefalut(std::string_view key, const std::string& fallback) const {
    const CElement* child = getElement(key);
    return child ? child->getStringValueDefalut(fallback) : fallback;
}

long CElement::getIntegerElementDefault(std::string_view key, long fallback) const {
    const CElement* child = getElement(key);
    return child ? child->getIntegerValueDefault(fallback) : fallback;
}

double CElement::getDoubleElementDefault(std::string_view key, double fallback) const {
    const CElement* child = getElement(key);
    return child ? child->getDoubleValueDefault(fallback) : fallback;
}

bool CElement::getBoolElementDefault(std::string_view key, bool fallback) const {
    const CElement* child = getElement(key);
    return child ? child->getBoolValueDefault(fallback) : fallback;
}

void CElement::get(int& out, std::string_view key, int fallback) const {
    out = static_cast<int>(getIntegerElementDefault(key, fallback));
}

void CElement::get(float& out, std::string_view key, float fallback) const {
    out = static_cast<float>(getDoubleElementDefault(key, fallback));
}

void CElement::get(bool& out, std::string_view key, bool fallback) const {
    out = getBoolElementDefault(key, fallback);
}

void CElement::get(std::string& out, std::string_view key, const std::string& fallback) const {
    out = getStringElementDefalut(key, fallback);
}

CElement* CLConfig::loadLFile(const std::string& path) {
    const std::string source = VFileSystemEngine().readFile(files::fullPath(path));
    // The path doubles as the chunk name, which Lua puts into its error messages.
    return loadLBuffer(source.data(), source.size(), path);
}

CElement* CLConfig::loadLBuffer(const char* buffer, std::size_t length, const std::string& chunkName) {
    // Closes the interpreter on each way out. The tree can outlive it because the builder copies
    // strings and numbers. Without a state the former tree stays as it was.
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    if (!state) return nullptr;

    if (luaL_loadbuffer(state.get(), buffer, length, chunkName.c_str()) == 0) {
        lua_pcall(state.get(), 0, 0, 0);
    } else {
        const char* message = lua_tostring(state.get(), -1);
        std::printf("Error: %s", message ? message : "");
    }
    // Goes on top of an error message that may still be on the stack, because `parse` reads the
    // top.
    lua_pushvalue(state.get(), LUA_GLOBALSINDEX);
    release();
    root_ = TreeBuilder(state.get()).parse();
    return root_;
}

void CLConfig::freeElement(CElement*& node) {
    if (!node) return;
    // Children go first, as the map that leads to them disappears with the node. `child` is a
    // copy, since the map is read-only here.
    for (const auto& entry : node->getElementMap()) {
        CElement* child = entry.second;
        freeElement(child);
    }
    // Clears the caller's pointer too, so a second `release` finds null and does nothing.
    delete std::exchange(node, nullptr);
}

}  // namespace lanehold

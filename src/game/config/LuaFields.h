#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/config/LuaValues.h"
#include "game/core/CLConfig.h"

namespace lanehold {

/// The fields of one Lua table, so that a reader takes one line per key. A missing or mistyped value is 0, false or
/// empty.
class LuaFields {
public:
    explicit LuaFields(const CElement& table) : table_(table) {}

    template <class T>
    void read(T& out, std::string_view key, const std::type_identity_t<T>& fallback = {}) const {
        table_.get(out, key, fallback);
    }
    void read(Vec2& out, std::string_view key) const { out = getPointFromTable(child(key)); }
    void read(std::vector<int>& out, std::string_view key) const { getIntArrayFromTable(child(key), out); }
    void read(std::vector<std::string>& out, std::string_view key) const { getStringArrayFromTable(child(key), out); }

    const CElement* child(std::string_view key) const { return table_.getElement(key); }

private:
    const CElement& table_;
};

/// A Lua file that has been run. Its elements live as long as it does.
class LuaFile {
public:
    explicit LuaFile(const std::string& path) { tree_.loadLFile(path); }

    const CElement* root() const { return tree_.getRoot(); }
    /// Null when the file is missing or did not set that global.
    const CElement* global(std::string_view name) const { return root() ? root()->getElement(name) : nullptr; }

private:
    CLConfig tree_;
};

}  // namespace lanehold

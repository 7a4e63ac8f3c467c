#pragma once

#include <lua.hpp>

#include <memory>
#include <string>

#include "Support.h"

namespace lanehold::bake {

/// A Lua state in which any error stops the bake at the file and line it names.
class Lua {
public:
    Lua();
    operator lua_State*() const { return state_.get(); }

    /// Compiles `text` and pushes the chunk.
    void load(const std::string& text, const fs::path& file) const;
    /// Calls the function below its arguments. An error without a place of its own is blamed on `place`.
    void call(int arguments, int results, const Place& place) const;

    /// Fields of the table on top of the stack.
    double number(const char* field, double otherwise = 0) const;
    std::string text(const char* field, const std::string& otherwise = {}) const;
    bool flag(const char* field) const;

    /// Calls `visit` with each item of the array on top of the stack pushed in turn, then pops the array.
    void forEachItem(const std::function<void()>& visit) const;

private:
    [[noreturn]] void stopWithError(Place place) const;

    std::unique_ptr<lua_State, decltype(&lua_close)> state_;
};

}  // namespace lanehold::bake

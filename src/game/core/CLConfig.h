#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/NonCopyable.h"

namespace lanehold {

/// The kinds of value that a configuration tree holds, numbered as Lua numbers them.
enum ElementType : int { ET_Boolean = 1, ET_Number = 3, ET_String = 4, ET_Table = 5 };

/// The value of one node of a configuration tree; its kind says which half counts.
struct UNIDATA {
    /// A boolean is 1 or 0.
    double number = 0;
    std::string text;
};

/// The kind and value of one node of a configuration tree, as Lua gave them.
struct STRU_DATA {
    int type = ET_Table;
    UNIDATA value;
};

/// One node of a configuration tree. Kinds never convert: a read of another kind gives the caller's default.
class CElement {
public:
    /// Number keys are decimal text, so a walk meets the items of an array in the order "1", "10", "2".
    using Map = std::map<std::string, CElement*, std::less<>>;

    explicit CElement(STRU_DATA data) : data_(std::move(data)) {}
    /// The children stay the property of the `CLConfig`.
    explicit CElement(Map children) : children_(std::move(children)) {}

    int getType() const { return data_.type; }
    CElement* getElement(std::string_view key) const;
    bool hasElement(std::string_view key) const { return children_.contains(key); }
    const Map& getElementMap() const { return children_; }

    std::string getStringValueDefalut(const std::string& fallback) const;
    long getIntegerValueDefault(long fallback) const;
    double getDoubleValueDefault(double fallback) const;
    bool getBoolValueDefault(bool fallback) const;

    std::string getStringElementDefalut(std::string_view key, const std::string& fallback) const;
    long getIntegerElementDefault(std::string_view key, long fallback) const;
    double getDoubleElementDefault(std::string_view key, double fallback) const;
    bool getBoolElementDefault(std::string_view key, bool fallback) const;

    void get(int& out, std::string_view key, int fallback) const;
    void get(float& out, std::string_view key, float fallback) const;
    void get(bool& out, std::string_view key, bool fallback) const;
    void get(std::string& out, std::string_view key, const std::string& fallback) const;

private:
    STRU_DATA data_;
    Map children_;
};

/// Runs a Lua file that only builds data, without any library, and owns a tree of the globals it leaves behind.
class CLConfig : NonCopyable {
public:
    ~CLConfig() { release(); }

    /// Both return the new root. A missing file or a syntax error gives an empty table, a run-time error whatever was
    /// assigned before it; null means that there was no memory for an interpreter.
    CElement* loadLFile(const std::string& path);
    CElement* loadLBuffer(const char* buffer, std::size_t length, const std::string& chunkName);

    CElement* getRoot() const { return root_; }
    void release() { freeElement(root_); }

    /// Frees a node with everything below it.
    static void freeElement(CElement*& node);

private:
    CElement* root_ = nullptr;
};

}  // namespace lanehold

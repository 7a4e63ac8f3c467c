#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lanehold {

/// What a layout file returned, as plain data: nothing, a flag, a number, a text, or a table of items and fields.
struct LayoutValue {
    struct Field;
    /// Marks a value that is a table; its items and fields hold what it has.
    struct Table {};

    std::variant<std::monostate, bool, float, std::string, Table> content;
    std::vector<LayoutValue> items;
    /// Sorted by name.
    std::vector<Field> fields;

    /// The field of that name; a value that is nothing when there is none.
    const LayoutValue& operator[](std::string_view name) const;

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(content); }
    bool isTable() const { return std::holds_alternative<Table>(content); }

    /// Each is null when the value is of another kind.
    const bool* flag() const { return std::get_if<bool>(&content); }
    const float* number() const { return std::get_if<float>(&content); }
    const std::string* text() const { return std::get_if<std::string>(&content); }
};

/// One named entry of a table in a layout file.
struct LayoutValue::Field {
    std::string name;
    LayoutValue value;
};

}  // namespace lanehold

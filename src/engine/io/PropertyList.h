#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace lanehold {

/// A value of an XML property list. Reads never fail: what is absent or of another kind reads as empty or 0.
struct Property {
    enum class Kind { Absent, Scalar, Array, Dictionary };

    Kind kind = Kind::Absent;
    /// Its name, when it is an entry of a dictionary.
    std::string key;
    /// Of a scalar; "true" or "false" for a boolean.
    std::string text;
    /// Of an array or a dictionary, in the file's order.
    std::vector<Property> items;

    explicit operator bool() const { return kind != Kind::Absent; }
    const Property& operator[](std::string_view name) const;
    int asInt() const;
    float asFloat() const;
    bool asBool() const;
};

/// The root dictionary; nothing when the text is malformed or has another root.
std::optional<Property> parsePropertyList(const std::string& xml);
/// As above, with a log line naming a file that is missing or malformed.
std::optional<Property> readPropertyList(std::string_view path);

/// "{x,y}", "{w,h}" and "{{x,y},{w,h}}". Any other text gives zeros.
Vec2 pointFromText(const std::string& text);
Size sizeFromText(const std::string& text);
Rect rectFromText(const std::string& text);

}  // namespace lanehold

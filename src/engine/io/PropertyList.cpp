/*
 * Turns XML into a tree of `Property` values and converts their text to numbers, points and
 * rectangles on demand. `readValue` recurses through the elements, and `parsePropertyList` enters
 * it only when the first element inside `plist` is a `dict`. Scalars stay text until an accessor
 * reads them, so unsuitable text shows up as a zero or false, not as an error.
 */
#include "engine/io/PropertyList.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/XmlDocument.h"

namespace lanehold {
namespace {

std::string textOf(const TiXmlElement& element) {
    return element.GetText() ? element.GetText() : "";
}

Property readValue(const TiXmlElement& element) {
    const std::string_view tag = element.Value();
    Property value;
    if (tag != "dict" && tag != "array") {
        value.kind = Property::Kind::Scalar;
        // A boolean element carries its value in its tag and has no text to read.
        value.text = tag == "true" || tag == "false" ? std::string(tag) : textOf(element);
        return value;
    }

    value.kind = tag == "dict" ? Property::Kind::Dictionary : Property::Kind::Array;
    std::string key;
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->ValueStr() == "key") {
            key = textOf(*child);
        } else {
            value.items.push_back(readValue(*child));
            // `exchange` clears the pending name once used, so a value without a `key` element
            // before it, as in an array, gets an empty one.
            value.items.back().key = std::exchange(key, {});
        }
    }
    return value;
}

}  // namespace

const Property& Property::operator[](std::string_view name) const {
    // One shared absent value lets lookups chain: `root["a"]["b"]` is absent when "a" is. An entry
    // that is found lies in `items` and lives no longer than this property.
    static const auto& absent = *new Property;
    const auto entry =
        std::find_if(items.begin(), items.end(), [name](const Property& item) { return item.key == name; });
    return kind == Kind::Dictionary && entry != items.end() ? *entry : absent;
}

int Property::asInt() const {
    // "12px" gives 12, "3.9" gives 3, and text that starts with no number gives 0.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

float Property::asFloat() const {
    return std::strtof(text.c_str(), nullptr);
}

bool Property::asBool() const {
    return text == "true" || asInt() != 0;
}

std::optional<Property> parsePropertyList(const std::string& xml) {
    TiXmlDocument document;
    if (!parseXml(xml, document)) return std::nullopt;
    // The handle carries null through each step, so a missing `plist` ends as a null root.
    const TiXmlElement* root = TiXmlHandle(&document).FirstChildElement("plist").FirstChildElement().ToElement();
    if (!root || root->ValueStr() != "dict") return std::nullopt;
    return readValue(*root);
}

std::optional<Property> readPropertyList(std::string_view path) {
    std::optional<Property> root = parsePropertyList(files::read(path).value_or(""));
    if (!root) logLine("cannot read the property list \"%s\"", std::string(path).c_str());
    return root;
}

Vec2 pointFromText(const std::string& text) {
    Vec2 point;
    char close = 0;
    // The `%c` proves that the closing brace was there: "{3,4" converts two fields, not three, and
    // gives zeros instead of a half-checked point.
    const bool whole = std::sscanf(text.c_str(), " { %f , %f %c", &point.x, &point.y, &close) == 3 && close == '}';
    return whole ? point : Vec2{};
}

Size sizeFromText(const std::string& text) {
    const Vec2 pair = pointFromText(text);
    return {pair.x, pair.y};
}

Rect rectFromText(const std::string& text) {
    Rect rect;
    char close = 0;
    // The inner braces are matched literally and `%c` takes the outer one, so "{{1,2},{3,4}}"
    // makes five conversions.
    const int found = std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } %c", &rect.x, &rect.y, &rect.width,
                                  &rect.height, &close);
    return found == 5 && close == '}' ? rect : Rect{};
}

}  // namespace lanehold

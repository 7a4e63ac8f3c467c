#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayoutValue.h"

namespace lanehold {

class LayoutDocument;

/// The table of one node while it is read. A field that is absent or `false` reads as nothing; one of the wrong form
/// does too, and fails the layout.
class LayoutEntry {
public:
    /// `place` is how messages name the node.
    LayoutEntry(LayoutDocument& document, const LayoutValue& table, Size parentSize, std::string place);

    LayoutDocument& document() const { return document_; }
    const LayoutValue& table() const { return table_; }
    Size parentSize() const { return parentSize_; }
    const std::string& place() const { return place_; }

    const LayoutValue& value(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    std::optional<float> number(std::string_view name);
    std::optional<int> integer(std::string_view name);
    std::optional<std::string> text(std::string_view name);
    std::optional<Color3> color(std::string_view name);
    std::optional<Vec2> factors(std::string_view name);

    // These may be shares of the parent's size.

    std::optional<float> width(std::string_view name);
    std::optional<Vec2> point(std::string_view name);
    std::optional<Size> size(std::string_view name);

    /// Fails the layout.
    void fail(const std::string& reason) const;
    /// Notes a gap that the layout can live with.
    void warn(const std::string& reason) const;
    /// A field that nothing has asked for is most likely misspelt.
    void warnOfUnreadFields() const;

private:
    template <class Parse>
    auto read(std::string_view name, const char* form, Parse parse);

    LayoutDocument& document_;
    const LayoutValue& table_;
    Size parentSize_;
    std::string place_;
    std::vector<const LayoutValue*> readFields_;
};

}  // namespace lanehold

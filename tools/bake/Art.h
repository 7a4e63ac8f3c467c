#pragma once

#include <tinyxml.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Palette.h"
#include "Support.h"

namespace lanehold::bake {

struct Sheet;

/// An element of an SVG source.
struct Element {
    const Sheet* sheet = nullptr;
    const TiXmlElement* xml = nullptr;

    Place place() const;
    /// The attribute on this element, else on the root of its file, else `otherwise`.
    const char* setting(const char* name, const char* otherwise) const;
};

/// An SVG source: one picture if its root has a width, otherwise one for each child of the root that has an id.
struct Sheet {
    explicit Sheet(const fs::path& file);

    /// The pictures by name, in drawing order.
    std::vector<std::pair<std::string, Element>> pictures() const;

    fs::path file;
    TiXmlDocument document;
    std::map<std::string, const TiXmlElement*> elementsById;
    std::string style;
};

/// Every SVG source of the content, and what they share. Read-only, so any thread may use it.
class Art {
public:
    explicit Art(const fs::path& content);

    std::vector<const Sheet*> sheetsBelow(const fs::path& folder) const;
    /// The sheet whose path ends in `name` and ".svg". One beside `from` is preferred, then a skeleton's.
    const Sheet& sheet(const std::string& name, const Place& from) const;
    /// What "#id" (in the user's own sheet, else a shared one) or "sheet#id" refers to.
    Element find(const std::string& reference, const Element& user) const;

    const Palette& palette() const { return palette_; }
    const std::string& style() const { return style_; }

private:
    fs::path content_;
    Palette palette_;
    std::string style_;
    std::vector<std::unique_ptr<Sheet>> sheets_;
    std::vector<const Sheet*> shared_;
};

/// Whether the path of `file` without its extension ends in the folders and name `name`.
bool isCalled(const fs::path& file, const std::string& name);

}  // namespace lanehold::bake

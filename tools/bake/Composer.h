#pragma once

#include <map>
#include <set>
#include <string>

#include "Art.h"
#include "Picture.h"

namespace lanehold::bake {

class Skeleton;
class Skeletons;
struct Pose;

/// Turns the content's dialect of SVG (palette names, `paint`, `<pose>`, references to other sheets) into one plain
/// drawing. It takes along only the definitions that are used, so a picture's key ignores the rest of its sheet.
class Composer {
public:
    /// Without `skeletons` a `<pose>` is an error.
    Composer(const Art& art, const Skeletons* skeletons) : art_(art), skeletons_(skeletons) {}

    /// The drawing of one picture of a sheet, with the box and density it asks for.
    Drawing picture(const Element& element);

    /// Markup that shows a skeleton about the origin, for use in `finish`.
    std::string pose(const Skeleton& skeleton, const Pose& pose);
    /// `body` with the styles and definitions it needs.
    std::string finish(const std::string& body) const;

private:
    std::string markup(const Element& element);
    std::string childrenOf(const Element& element);
    std::string attributesOf(const Element& element, bool (*wanted)(const std::string& name));
    std::string valueOf(const Element& element, const std::string& name, const std::string& written);
    std::string painted(const Element& element);
    std::string posed(const Element& element);
    /// Takes `element` along and returns its id in the drawing.
    std::string define(const Element& element);

    const Art& art_;
    const Skeletons* skeletons_;
    std::map<const TiXmlElement*, std::string> ids_;
    std::set<const Sheet*> styled_;
    std::string style_;
    std::string definitions_;
    int nextId_ = 0;
};

/// `text` made safe for XML.
std::string escaped(const std::string& text);

}  // namespace lanehold::bake

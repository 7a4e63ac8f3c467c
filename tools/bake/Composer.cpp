/*
 * Walks a picture's XML and writes plain SVG, resolving palette names, shading painted shapes and
 * posing skeletons. `markup` is the recursive centre: it hands an element to `posed` or `painted`,
 * or copies it with its attributes and children. A reference met on the way goes through `define`,
 * which runs `markup` on the target and files the result in `definitions_`. Styles, definitions
 * and ids pile up in the object, so `finish` must come after the markup it wraps, and a second
 * picture from the same Composer would carry the first one's definitions too.
 */
#include "Composer.h"

#include <cstdlib>

#include "Skeleton.h"

namespace lanehold::bake {
namespace {

/// A painted shape's tones are offset along a slant, so far across for each step down.
constexpr double kToneSlant = 0.7;
/// How far into its depth the dark rim reaches, and where the lit face gives way to the plain paint.
constexpr double kDarkRimShare = 0.3;
constexpr double kLitFaceShare = 0.45;

bool isGeometry(const std::string& name) {
    static const std::set<std::string> kNames{"d", "points", "x", "y", "width", "height", "r", "rx", "ry", "cx", "cy"};
    return kNames.contains(name);
}

bool isAny(const std::string&) {
    return true;
}

bool isNotGeometry(const std::string& name) {
    return !isGeometry(name);
}

// An svg element's width and height win over its `box`. Two numbers mean a box at the origin, so
// "64 32" gives 0, 0, 64, 32. With nothing written there is no box, and a count other than two or
// four is an error.
std::optional<Box> boxOf(const Element& element) {
    const TiXmlElement& xml = *element.xml;
    const char* written = element.setting("box", nullptr);
    // Declared outside the branch because `written` may point into it until the numbers are read.
    std::string size;
    if (xml.ValueStr() == "svg" && xml.Attribute("width")) {
        size = std::string(xml.Attribute("width")) + ' ' + element.setting("height", "");
        written = size.c_str();
    }
    if (!written) return std::nullopt;
    const std::vector<double> n = numbersOf(written);
    if (n.size() == 2) return Box{0, 0, n[0], n[1]};
    if (n.size() == 4) return Box{n[0], n[1], n[2], n[3]};
    stop(element.place(), R"(expected a size as "width height" or "x y width height")");
}

}  // namespace

std::string escaped(const std::string& text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '<': result += "&lt;"; break;
            case '&': result += "&amp;"; break;
            case '"': result += "&quot;"; break;
            default: result += c;
        }
    }
    return result;
}

Drawing Composer::picture(const Element& element) {
    const std::string body = markup(element);
    return {element.place(), finish(body), boxOf(element)};
}

std::string Composer::finish(const std::string& body) const {
    return "<style>" + escaped(art_.style() + style_) + "</style><defs>" + definitions_ +
           "</defs><g stroke-linejoin='round' stroke-linecap='round'>" + body + "</g>";
}

std::string Composer::markup(const Element& element) {
    const std::string& tag = element.xml->ValueStr();
    // A sheet's style is taken once, on the first visit to one of its elements, including those
    // reached by reference.
    if (styled_.insert(element.sheet).second) {
        style_ += art_.palette().substitute(element.sheet->style, {element.sheet->file});
    }
    // Nothing is drawn in place for these; what `defs` holds gets in only when something refers to
    // it.
    if (tag == "defs" || tag == "style") return {};
    if (tag == "pose") return posed(element);
    if (element.xml->Attribute("paint")) return painted(element);
    const std::string attributes = attributesOf(element, isAny);
    return '<' + tag + attributes + '>' + childrenOf(element) + "</" + tag + '>';
}

std::string Composer::childrenOf(const Element& element) {
    std::string result;
    for (const TiXmlNode* child = element.xml->FirstChild(); child; child = child->NextSibling()) {
        if (child->ToElement()) result += markup({element.sheet, child->ToElement()});
        if (child->ToText()) result += escaped(child->ValueStr());
    }
    return result;
}

std::string Composer::attributesOf(const Element& element, bool (*wanted)(const std::string&)) {
    std::string result;
    for (auto* attribute = element.xml->FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string name = attribute->NameTStr() == "xlink:href" ? "href" : attribute->Name();
        // Ids are dropped because `define` gives out new ones, which keeps equal ids from
        // different sheets apart.
        if (name == "id" || name.starts_with("xmlns") || !wanted(name)) continue;
        result += ' ' + name + "=\"" + escaped(valueOf(element, name, attribute->ValueStr())) + '"';
    }
    return result;
}

std::string Composer::valueOf(const Element& element, const std::string& name, const std::string& written) {
    if (name == "href") return '#' + define(art_.find(written, element));
    std::string value = art_.palette().substitute(written, element.place());
    const std::string opening = "url(";
    // After a replacement the search goes on from the new id, so several references in one value
    // are all resolved. The first id given out turns `url(#glow)` into `url(#d0)`.
    for (auto start = value.find(opening); start != std::string::npos; start = value.find(opening, start)) {
        start += opening.size();
        const std::string reference = value.substr(start, value.find(')', start) - start);
        value.replace(start, reference.size(), '#' + define(art_.find(reference, element)));
    }
    return value;
}

std::string Composer::define(const Element& element) {
    if (const auto known = ids_.find(element.xml); known != ids_.end()) return known->second;
    // The id is filed before the markup is made, so an element that refers back to itself finds it
    // above instead of recursing without end.
    const std::string id = ids_[element.xml] = "d" + std::to_string(nextId_++);
    std::string definition = markup(element);
    if (definition.empty()) stop(element.place(), "this element cannot be referred to");
    definition.insert(definition.find_first_of(" >"), " id='" + id + "'");
    definitions_ += definition;
    return id;
}

// The shape is stacked on itself, each copy moved further towards the light and clipped to those below.
// What they leave uncovered is two crescents of shade at the lower right and a lit rim at the upper left.
std::string Composer::painted(const Element& element) {
    const std::string paint = element.xml->Attribute("paint") + (element.xml->Attribute("paint")[0] == '$' ? 1 : 0);
    const double depth = std::atof(element.setting("depth", "4"));
    const double line = std::atof(element.setting("line", "3"));
    const std::string shape = '<' + element.xml->ValueStr() + attributesOf(element, isGeometry);

    const auto moved = [&](double by) {
        // The tag is left open for the caller to complete. Positive `by` moves down and right: 10
        // gives 7 across and 10 down.
        return shape + " transform='translate(" + decimal(by * kToneSlant) + ' ' + decimal(by) + ")'";
    };
    const auto layer = [&](const char* tone, double by) {
        return moved(by) + " fill='" + art_.palette().colour(paint + tone, element.place()) + "'/>";
    };
    const auto clippedTo = [&](double by, const std::string& inside) {
        const std::string id = "c" + std::to_string(nextId_++);
        definitions_ += "<clipPath id='" + id + "'>" + moved(by) + "/></clipPath>";
        return "<g clip-path='url(#" + id + ")'>" + inside + "</g>";
    };

    const double edge = line / 2;
    std::string inside = layer("", 0);
    if (depth > 0) {
        inside = layer(".deep", 0) + layer(".dark", -edge - depth * kDarkRimShare);
        inside += clippedTo(-edge - depth, layer(".light", -edge - depth) + layer("", edge + depth * kLitFaceShare));
    }
    // Children lie on the paint and are clipped with it, but the outline is drawn over them.
    inside += childrenOf(element);

    std::string result = "<g" + attributesOf(element, isNotGeometry) + '>';
    result += "<g stroke='none'>" + clippedTo(0, inside) + "</g>";
    if (line > 0) {
        const std::string ink = art_.palette().substitute(element.setting("ink", "$outline"), element.place());
        result += shape + " fill='none' stroke='" + escaped(ink) + "' stroke-width='" + decimal(line) + "'/>";
    }
    return result + "</g>";
}

std::string Composer::posed(const Element& element) {
    if (!skeletons_) stop(element.place(), "a skeleton's own art cannot hold a <pose>; <use> the other's parts");
    const Skeleton& skeleton = skeletons_->find(element.setting("of", ""), element.place());
    const Pose wanted{element.place(), element.setting("skin", ""), element.setting("clip", ""),
                      std::atof(element.setting("time", "0"))};
    // SVG has a `clip` property of its own, so this input to the pose must not reach the group.
    const std::string attributes = attributesOf(element, [](const std::string& name) { return name != "clip"; });
    return "<g" + attributes + '>' + pose(skeleton, wanted) + "</g>";
}

std::string Composer::pose(const Skeleton& skeleton, const Pose& pose) {
    std::string result;
    // A part is defined once and shown by reference, so repeated parts share one definition. Later
    // parts cover earlier ones.
    for (const PosedPart& part : skeleton.pose(pose)) {
        result += "<use href='#" + define(part.element) + "' transform='" + part.transform + "'";
        if (part.alpha < 1) result += " opacity='" + decimal(part.alpha) + "'";
        if (part.isAdditive) result += " style='mix-blend-mode:screen'";
        result += "/>";
    }
    return result;
}

}  // namespace lanehold::bake

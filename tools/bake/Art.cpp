/*
 * Loads every SVG source below the content folder and resolves references between them. Each sheet
 * parses its file and indexes the elements by id as it is built; after that, lookups only read. A
 * reference is split at '#', its sheet is searched for from the asking file's folder outwards, and
 * the id is looked up in that sheet's index. Errors go to `stop` with a file and mostly a line,
 * and the code relies on it not returning.
 */
#include "Art.h"

#include <algorithm>

namespace lanehold::bake {
namespace {

// Visits the element and everything below it. The index points into the sheet's own document, so a
// sheet must stay in place once built. The text of all style elements is joined in document order.
void index(Sheet& sheet, const TiXmlElement& element) {
    const char* id = element.Attribute("id");
    if (id && !sheet.elementsById.emplace(id, &element).second) {
        stop({sheet.file, element.Row()}, std::string("the id ") + id + " is used twice");
    }
    if (element.ValueStr() == "style" && element.GetText()) sheet.style += element.GetText();
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) index(sheet, *child);
}

bool isDefinition(const std::string& tag) {
    return tag == "defs" || tag == "clipPath" || tag == "mask" || tag == "filter" || tag == "pattern" ||
           tag == "symbol" || tag.ends_with("Gradient");
}

bool isBelow(const fs::path& file, const fs::path& folder) {
    // The empty part adds a trailing slash, so "art/shared2/a.svg" does not count as below
    // "art/shared".
    return file.native().starts_with((folder / "").native());
}

}  // namespace

bool isCalled(const fs::path& file, const std::string& name) {
    // The leading slash makes whole names match: "hero/arm" finds "hero/arm.svg" but not
    // "superhero/arm.svg".
    return file.native().ends_with('/' + name + file.extension().native());
}

Place Element::place() const {
    return {sheet->file, xml->Row()};
}

const char* Element::setting(const char* name, const char* otherwise) const {
    if (const char* own = xml->Attribute(name)) return own;
    // Only the root is asked next; groups in between are passed over.
    const char* inherited = sheet->document.RootElement()->Attribute(name);
    return inherited ? inherited : otherwise;
}

Sheet::Sheet(const fs::path& file) : file(file) {
    document.Parse(readFile(file).c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error()) stop({file, std::max(document.ErrorRow(), 1)}, document.ErrorDesc());
    if (!document.RootElement()) stop({file}, "expected <svg>");
    index(*this, *document.RootElement());
}

std::vector<std::pair<std::string, Element>> Sheet::pictures() const {
    const TiXmlElement* root = document.RootElement();
    if (root->Attribute("width")) return {{file.stem(), {this, root}}};

    std::vector<std::pair<std::string, Element>> pictures;
    for (auto* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        // These draw nothing by themselves, so they need no id.
        if (isDefinition(child->ValueStr()) || child->ValueStr() == "style") continue;
        const char* id = child->Attribute("id");
        if (!id) stop({file, child->Row()}, "a picture of a sheet needs an id (or give <svg> a width and a height)");
        pictures.emplace_back(id, Element{this, child});
    }
    return pictures;
}

Art::Art(const fs::path& content) : content_(content), palette_(content / "art/shared") {
    for (const fs::path& file : filesBelow(content / "art/shared", ".css")) {
        style_ += palette_.substitute(readFile(file), {file});
    }
    const std::vector<fs::path> files = filesBelow(content, ".svg");
    // Sized beforehand, so that each job fills a slot of its own and the order is that of `files`,
    // whichever job ends first.
    sheets_.resize(files.size());
    inParallel({}, files.size(), [&](std::size_t i) { sheets_[i] = std::make_unique<Sheet>(files[i]); });
    shared_ = sheetsBelow(content / "art/shared");
}

std::vector<const Sheet*> Art::sheetsBelow(const fs::path& folder) const {
    std::vector<const Sheet*> found;
    for (const auto& sheet : sheets_) {
        if (isBelow(sheet->file, folder)) found.push_back(sheet.get());
    }
    return found;
}

const Sheet& Art::sheet(const std::string& name, const Place& from) const {
    // The first folder with a match ends the search. Subfolders count too, so two matches are an
    // error even if only one lies directly in the folder.
    for (const fs::path& folder : {from.file.parent_path(), content_ / "skeletons", content_}) {
        std::vector<const Sheet*> found = sheetsBelow(folder);
        std::erase_if(found, [&](const Sheet* sheet) { return !isCalled(sheet->file, name); });
        if (found.size() > 1) stop(from, "several sheets are called " + name + ": add its folder");
        if (found.size() == 1) return *found[0];
    }
    stop(from, "there is no " + name + ".svg");
}

Element Art::find(const std::string& reference, const Element& user) const {
    const auto hash = reference.find('#');
    if (hash == std::string::npos) stop(user.place(), "expected #id or sheet#id, not " + reference);
    // "#eye" looks in the user's own sheet and then in the shared ones, so a sheet's own id wins.
    // "head#eye" looks in the sheet "head" alone.
    std::vector<const Sheet*> candidates{hash == 0 ? user.sheet : &sheet(reference.substr(0, hash), user.place())};
    if (hash == 0) candidates.insert(candidates.end(), shared_.begin(), shared_.end());
    for (const Sheet* candidate : candidates) {
        const auto found = candidate->elementsById.find(reference.substr(hash + 1));
        if (found != candidate->elementsById.end()) return {candidate, found->second};
    }
    stop(user.place(), "nothing is called " + reference);
}

}  // namespace lanehold::bake

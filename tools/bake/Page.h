#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "Picture.h"

namespace lanehold::bake {

class Page;

/// Pictures that must share a page, and the file that says where they are on it: a pack, an atlas or a font.
struct Bundle {
    Place source;
    fs::path file;
    std::vector<Picture> pictures;
    /// Writes the file, given the page and its path as seen from the file.
    std::function<std::string(const Bundle&, const Page&, const std::string& pageName)> describe;
};

/// One texture. It refers to its bundles, which must outlive it. Equal pictures are stored once.
class Page {
public:
    /// Lays the bundles out in their order on as few pages as they need.
    static std::vector<Page> layOut(std::span<const Bundle> bundles);

    std::span<const Bundle> bundles() const { return bundles_; }
    Area placeOf(const Picture& picture) const { return places_.at(picture.key); }
    std::string key() const;
    Image render() const;

private:
    bool pack(std::span<const Bundle> bundles);

    std::span<const Bundle> bundles_;
    std::map<std::string, Area> places_;
    Area size_;
};

}  // namespace lanehold::bake

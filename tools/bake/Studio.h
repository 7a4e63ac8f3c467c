#pragma once

#include <string>
#include <vector>

#include "Art.h"
#include "Cache.h"
#include "Page.h"
#include "Skeleton.h"

namespace lanehold::bake {

/// Everything pictures are drawn from, for the bake and for previews alike.
struct Studio {
    Studio(const fs::path& content, const Cache& cache)
        : content(content), cache(cache), art(content), skeletons(content, art, cache) {}

    /// The drawing of a picture of a pack, or of a loose one.
    Drawing drawing(const Element& element) const;
    /// The names of the folders in art/packs.
    std::vector<std::string> packNames() const;
    /// A pack's pictures and its property list.
    Bundle pack(const std::string& name) const;

    fs::path content;
    const Cache& cache;
    Art art;
    Skeletons skeletons;
};

}  // namespace lanehold::bake

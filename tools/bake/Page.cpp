/*
 * Arranges the pictures of bundles on square-bounded pages and draws them. layOut() guesses from
 * areas how many bundles a page can hold, then lets pack() try, dropping the last bundle after
 * each failure. pack() records one place for each distinct picture key; key() and render() read
 * those places, so they need a successful pack() first.
 */
#include "Page.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <set>

namespace lanehold::bake {
namespace {

/// Pixels around a picture: one for its repeated edge, and one that keeps it on whole points.
constexpr int kGutter = 2;
constexpr int kNarrowestPage = 256;

// Rounding up to an even side keeps the cells on even pixels, which are whole points at a density
// of 2. A side of 5 pixels takes 6 + 4 = 10, and one of 8 takes 12.
int cellSide(int pixels) {
    return (pixels + 1) / 2 * 2 + 2 * kGutter;
}

long cellArea(const Picture& picture) {
    return long{cellSide(picture.area.width)} * cellSide(picture.area.height);
}

/// How many of the bundles are worth trying on one page, going by their area.
std::size_t likelyToFit(std::span<const Bundle> bundles) {
    // A tenth is held back for the gaps that packing leaves. An estimate too high costs only
    // another try in layOut().
    long room = long{kLargestSide} * kLargestSide * 9 / 10;
    std::set<std::string> counted;
    for (std::size_t count = 0; count < bundles.size(); ++count) {
        for (const Picture& picture : bundles[count].pictures) {
            if (counted.insert(picture.key).second) room -= cellArea(picture);
        }
        // The bundle that overran is left out, but at least one is returned, so that layOut()
        // either advances or reports it.
        if (room < 0) return std::max<std::size_t>(count, 1);
    }
    return bundles.size();
}

}  // namespace

std::vector<Page> Page::layOut(std::span<const Bundle> bundles) {
    std::vector<Page> pages;
    while (!bundles.empty()) {
        Page& page = pages.emplace_back();
        std::size_t count = likelyToFit(bundles);
        while (!page.pack(bundles.first(count))) {
            if (--count > 0) continue;
            stop(bundles[0].source, "the pictures of " + bundles[0].file.string() + " overflow a page of " +
                                        inPoints(kLargestSide) + " points square");
        }
        bundles = bundles.subspan(count);
    }
    return pages;
}

bool Page::pack(std::span<const Bundle> bundles) {
    bundles_ = bundles;
    places_.clear();
    std::vector<stbrp_rect> cells;
    std::vector<Area*> places;
    long area = 0;
    for (const Bundle& bundle : bundles) {
        for (const Picture& picture : bundle.pictures) {
            const auto [place, isNew] = places_.try_emplace(picture.key, picture.area);
            if (!isNew) continue;
            cells.push_back({0, cellSide(picture.area.width), cellSide(picture.area.height), 0, 0, 0});
            // Elements of a std::map stay put as others are added, so these pointers remain valid.
            places.push_back(&place->second);
            area += cellArea(picture);
        }
    }

    // The sides tried are 256, 512, 1024, 2048 and 4096; those with too little area are skipped
    // without packing.
    for (int side = kNarrowestPage; side <= kLargestSide; side *= 2) {
        if (area > long{side} * side) continue;
        std::vector<stbrp_node> skyline(side);
        stbrp_context packer;
        stbrp_init_target(&packer, side, side, skyline.data(), side);
        if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) continue;

        size_ = {0, 0, kGutter, kGutter};
        // The packer hands the cells back in the order they were given, so index i still belongs
        // to places[i]. The page is cut to the cells' extent, not kept at the full side.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            places[i]->x = cells[i].x + kGutter;
            places[i]->y = cells[i].y + kGutter;
            size_.width = std::max(size_.width, cells[i].x + cells[i].w);
            size_.height = std::max(size_.height, cells[i].y + cells[i].h);
        }
        return true;
    }
    return false;
}

std::string Page::key() const {
    std::string recipe = "page";
    for (const auto& [picture, place] : places_) recipe += picture + decimal(place.x) + ',' + decimal(place.y) + ';';
    return keyOf(recipe);
}

Image Page::render() const {
    Image image(size_);
    for (const Bundle& bundle : bundles_) {
        for (const Picture& picture : bundle.pictures) {
            const Area place = placeOf(picture);
            // A picture shared by several bundles is pasted again at the same place, with the same
            // pixels.
            image.paste(Image::restore(picture.stored), place.x, place.y);
        }
    }
    return image;
}

}  // namespace lanehold::bake

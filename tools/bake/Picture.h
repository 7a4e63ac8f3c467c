#pragma once

#include <optional>
#include <string>

#include "Cache.h"
#include "Image.h"
#include "Support.h"

namespace lanehold::bake {

/// A rectangle in points, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// Plain SVG that needs nothing outside itself.
struct Drawing {
    Place source;
    std::string markup;
    /// What the picture shows; without one, it is fitted to what is drawn.
    std::optional<Box> box;
    double density = kDensity;

    std::string key() const;
    Image render() const;
};

/// A named image, compressed until a page needs its pixels.
struct Picture {
    Picture() = default;
    Picture(std::string name, const Image& image);
    Picture(std::string name, const Drawing& drawing, const Cache& cache);

    bool isEmpty() const { return area.width == 0; }

    std::string name;
    std::string stored;
    Area area;
    /// Equal for equal images.
    std::string key;
};

/// The text of a length in pixels as points.
std::string inPoints(double pixels);

}  // namespace lanehold::bake

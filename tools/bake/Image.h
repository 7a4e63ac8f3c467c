#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lanehold::bake {

/// Pixels per point of every sprite and font.
constexpr int kDensity = 2;
/// The longest side of a texture, in pixels.
constexpr int kLargestSide = 4096;

/// Straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A rectangle of pixels, y down.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels, and where they lie relative to the origin of the drawing they show.
class Image {
public:
    explicit Image(Area area = {}) : area_(area), pixels_(static_cast<std::size_t>(area.width) * area.height) {}

    const Area& area() const { return area_; }
    /// Counted from the image's own top-left corner.
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * area_.width + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * area_.width + x]; }

    /// What is not clear, with one clear pixel around it so that turned edges stay smooth.
    Image trimmed() const;
    /// Copies `image` to (x, y) and repeats its edge one pixel outwards, so that filtering finds no neighbour.
    void paste(const Image& image, int x, int y);

    std::string toPng() const;
    std::string toJpeg() const;

    /// The cache's form: quick to make and to read.
    std::string stored() const;
    static Image restore(std::string_view stored);
    static Area storedArea(std::string_view stored);

private:
    Area area_;
    std::vector<Pixel> pixels_;
};

}  // namespace lanehold::bake

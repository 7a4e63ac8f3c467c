#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace lanehold {

/// Four corners in the order bottom-left, bottom-right, top-right, top-left.
using Corners = std::array<Vec2, 4>;

Corners cornersOf(const Rect& rect, const Transform& transform = {});

/// Pixels as a renderer keeps them. May outlive its renderer.
struct Surface {
    virtual ~Surface() = default;

    int width = 0;
    int height = 0;
};

/// A picture with premultiplied alpha, always filtered smoothly. Everything but the pixel size is in points.
class Texture : public Ref {
public:
    /// Null without a surface. `density` is pixels per point.
    static Texture* create(std::unique_ptr<Surface> surface, float density, std::string path = {});
    Texture(std::unique_ptr<Surface> surface, float density, std::string path);
    ~Texture() override;

    Size size() const { return {pixelWidth() / density_, pixelHeight() / density_}; }
    int pixelWidth() const { return surface_->width; }
    int pixelHeight() const { return surface_->height; }
    float density() const { return density_; }
    int bitsPerPixel() const { return 32; }
    /// Unique in the process.
    unsigned id() const { return id_; }
    /// The path the cache was asked for; empty for a texture made in code.
    const std::string& path() const { return path_; }
    Surface& surface() const { return *surface_; }

    /// Texture coordinates of `rect`, which is measured from the top-left. A rotated picture lies turned 90 degrees
    /// clockwise; its `rect` has the unturned width and height.
    Corners coordinates(const Rect& rect, bool rotated = false) const;

    /// Of all living textures.
    static std::size_t totalBytes();
    /// The most that `totalBytes` has been in this process.
    static std::size_t peakBytes();

private:
    std::size_t bytes() const;

    std::unique_ptr<Surface> surface_;
    float density_ = 1;
    std::string path_;
    unsigned id_ = 0;
};

}  // namespace lanehold

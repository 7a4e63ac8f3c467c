/*
 * Wraps a surface with its density and keeps count of the bytes that living textures take. It also
 * works out the corner positions and texture coordinates of quads, both in the order that
 * `Corners` sets, so that they pair up by index.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace lanehold {
namespace {

unsigned lastId = 0;
std::size_t livingBytes = 0;
std::size_t mostBytes = 0;

}  // namespace

Corners cornersOf(const Rect& rect, const Transform& transform) {
    return {transform.apply(Vec2{rect.minX(), rect.minY()}), transform.apply(Vec2{rect.maxX(), rect.minY()}),
            transform.apply(Vec2{rect.maxX(), rect.maxY()}), transform.apply(Vec2{rect.minX(), rect.maxY()})};
}

Texture* Texture::create(std::unique_ptr<Surface> surface, float density, std::string path) {
    return surface ? makeAutoreleased<Texture>(std::move(surface), density, std::move(path)) : nullptr;
}

Texture::Texture(std::unique_ptr<Surface> surface, float density, std::string path)
    : surface_(std::move(surface)), density_(density), path_(std::move(path)), id_(++lastId) {
    // Takes the size from `surface_`, which must be set; `create` sees to that by returning null
    // without one.
    livingBytes += bytes();
    mostBytes = std::max(mostBytes, livingBytes);
}

Texture::~Texture() {
    livingBytes -= bytes();
}

Corners Texture::coordinates(const Rect& rect, bool rotated) const {
    const Size whole = size();
    const float left = rect.x / whole.width;
    const float top = rect.y / whole.height;
    // A turned picture swaps its sides in the texture: a `rect` of 30 by 10 covers 10 across and
    // 30 down.
    const float right = (rect.x + (rotated ? rect.height : rect.width)) / whole.width;
    const float bottom = (rect.y + (rotated ? rect.width : rect.height)) / whole.height;
    // Turned clockwise, the picture's bottom-left corner lies at the top-left of its area, and the
    // others follow round.
    if (rotated) return {Vec2{left, top}, {left, bottom}, {right, bottom}, {right, top}};
    return {Vec2{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

std::size_t Texture::totalBytes() {
    return livingBytes;
}

std::size_t Texture::peakBytes() {
    return mostBytes;
}

std::size_t Texture::bytes() const {
    // The cast comes first so that the product is not worked out in `int`, which 8192 by 8192
    // pixels at 32 bits would overflow.
    return static_cast<std::size_t>(pixelWidth()) * pixelHeight() * bitsPerPixel() / 8;
}

}  // namespace lanehold

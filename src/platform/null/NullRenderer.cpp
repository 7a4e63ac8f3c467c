#include "platform/null/NullRenderer.h"

#include <SDL.h>

#include "platform/sdl/SdlPixels.h"

namespace lanehold {
namespace {

constexpr int kMaxSide = 16384;
/// Where a PNG's header gives its size, from the start of the file.
constexpr std::size_t kPngWidthAt = 16;
constexpr std::size_t kPngHeightAt = 20;

/// Big-endian; 0 past the end.
int numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset + length > bytes.size()) return 0;
    unsigned number = 0;
    for (const char byte : bytes.substr(offset, length)) number = number << 8 | static_cast<unsigned char>(byte);
    return static_cast<int>(number);
}

std::unique_ptr<Surface> sized(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    auto surface = std::make_unique<Surface>();
    surface->width = width;
    surface->height = height;
    return surface;
}

std::unique_ptr<Surface> measureJpeg(std::string_view bytes) {
    constexpr int kBaselineFrame = 0xFFC0;
    constexpr int kProgressiveFrame = 0xFFC2;
    // Where a frame segment gives the size, from the segment's marker.
    constexpr std::size_t kHeightAt = 5;
    constexpr std::size_t kWidthAt = 7;
    for (std::size_t segment = 2; segment < bytes.size(); segment += 2 + numberAt(bytes, segment + 2, 2)) {
        const int marker = numberAt(bytes, segment, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return sized(numberAt(bytes, segment + kWidthAt, 2), numberAt(bytes, segment + kHeightAt, 2));
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Surface> NullRenderer::decodePicture(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return sized(numberAt(bytes, kPngWidthAt, 4), numberAt(bytes, kPngHeightAt, 4));
    if (bytes.starts_with("\xFF\xD8")) return measureJpeg(bytes);
    return nullptr;
}

std::unique_ptr<Surface> NullRenderer::createTarget(int width, int height) {
    return sized(width, height);
}

std::unique_ptr<Surface> NullRenderer::renderText(const OutlineText& text) {
    // Only the font knows how large the text is, and the game must see the same size on every renderer.
    const SdlPixels pixels = rasterize(text);
    return pixels ? sized(pixels->w, pixels->h) : nullptr;
}

}  // namespace lanehold

/*
 * Crops, combines and encodes pixel images. For keeping, stored() puts the Area ahead of the
 * zlib-packed pixels; restore() reads that Area first, because it gives the size of the buffer to
 * unpack into. The PNG path shares compress() with the stored form, and builds its file from
 * chunks framed by pngChunk() and bigEndian().
 */
#include "Image.h"

#include <libdeflate.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

namespace lanehold::bake {
namespace {

std::string compress(std::span<const std::byte> bytes) {
    constexpr int kFastest = 1;
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kFastest), libdeflate_free_compressor);
    // The bound is the most that zlib output of this many bytes can take, so packing cannot run
    // out of room.
    const std::size_t room = libdeflate_zlib_compress_bound(compressor.get(), bytes.size());
    const auto packed = std::make_unique_for_overwrite<char[]>(room);
    return {packed.get(), libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), packed.get(), room)};
}

// Most significant byte first, as PNG stores its numbers: 300 becomes 00 00 01 2c.
std::string bigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts the data alone, while the checksum covers the type as well.
std::string pngChunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

}  // namespace

Image Image::trimmed() const {
    int left = area_.width, top = area_.height, right = -1, bottom = -1;
    for (int y = 0; y < area_.height; ++y) {
        for (int x = 0; x < area_.width; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are visited downwards, so the latest row with ink is the lowest one and needs
            // no max.
            bottom = y;
        }
    }
    // Without any ink, right keeps its -1 and the result is an empty image with a zero area.
    if (right < 0) return Image();

    const int width = right - left + 1;
    // The origin moves with the crop, so the ink stays where it was in the drawing. With ink in
    // columns 3 to 5 of an image at x = 10, the result starts at x = 12 and is 5 wide.
    Image result({area_.x + left - 1, area_.y + top - 1, width + 2, bottom - top + 3});
    for (int y = top; y <= bottom; ++y) std::copy_n(&at(left, y), width, &result.at(1, y - top + 1));
    return result;
}

void Image::paste(const Image& image, int x, int y) {
    const int width = image.area_.width, height = image.area_.height;
    if (image.pixels_.empty()) return;
    // Rows -1 and height repeat the first and last row, and the two writes below fill the side
    // columns, corners included. The target must therefore have a spare pixel on each side of the
    // image.
    for (int row = -1; row <= height; ++row) {
        const Pixel* from = &image.at(0, std::clamp(row, 0, height - 1));
        std::copy_n(from, width, &at(x, y + row));
        at(x - 1, y + row) = from[0];
        at(x + width, y + row) = from[width - 1];
    }
}

std::string Image::toPng() const {
    // Flat colours compress well unfiltered, and unfiltered rows load fastest.
    constexpr std::byte kNoFilter{0};
    std::vector<std::byte> rows;
    // One extra byte a row holds the filter type that PNG expects ahead of the pixels.
    rows.reserve(pixels_.size() * sizeof(Pixel) + area_.height);
    for (int y = 0; y < area_.height; ++y) {
        const auto row = std::as_bytes(std::span(&at(0, y), area_.width));
        rows.push_back(kNoFilter);
        rows.insert(rows.end(), row.begin(), row.end());
    }
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(area_.width) + bigEndian(area_.height) + eightBitRgba) +
           pngChunk("IDAT", compress(rows)) + pngChunk("IEND", "");
}

std::string Image::toJpeg() const {
    constexpr int kQuality = 92;
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &bytes, area_.width, area_.height, sizeof(Pixel), pixels_.data(), kQuality);
    return bytes;
}

std::string Image::stored() const {
    return std::string(reinterpret_cast<const char*>(&area_), sizeof area_) +
           compress(std::as_bytes(std::span(pixels_)));
}

Area Image::storedArea(std::string_view stored) {
    Area area;
    if (stored.size() >= sizeof area) std::memcpy(&area, stored.data(), sizeof area);
    return area;
}

Image Image::restore(std::string_view stored) {
    Image image(storedArea(stored));
    // An image without pixels has nothing to unpack; this also covers input too short to hold an
    // Area.
    if (image.pixels_.empty()) return image;
    stored.remove_prefix(sizeof(Area));
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    libdeflate_zlib_decompress(decompressor, stored.data(), stored.size(), image.pixels_.data(),
                               image.pixels_.size() * sizeof(Pixel), nullptr);
    libdeflate_free_decompressor(decompressor);
    return image;
}

}  // namespace lanehold::bake

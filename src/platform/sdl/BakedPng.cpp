#include "platform/sdl/BakedPng.h"

#include <SDL.h>
#include <libdeflate.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace lanehold {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
/// Bit depth 8, colour type RGBA, deflate, standard filters, not interlaced.
constexpr std::string_view kBakedFormat{"\x08\x06\x00\x00\x00", 5};
constexpr std::size_t kHeaderLength = 13;
/// Length, type and checksum.
constexpr std::size_t kChunkFrame = 12;
constexpr std::uint32_t kLargestSide = 16384;
constexpr int kBytesPerPixel = 4;
constexpr unsigned char kNoFilter = 0;

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 4; ++i) number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

/// A big picture is written page by page as it is inflated, and a fault for each small page costs more than the
/// writing does.
void askForHugePages(void* memory, std::size_t bytes) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t{1} << 21;
    const auto start = (reinterpret_cast<std::uintptr_t>(memory) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(memory) + bytes;
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

SdlPixels none() {
    return {nullptr, &SDL_FreeSurface};
}

/// A surface over pixels from `SDL_malloc`, which it frees with itself.
SdlPixels owningSurface(void* pixels, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        SDL_free(pixels);
        return none();
    }
    return {surface, [](SDL_Surface* owned) {
                void* pixels = owned->pixels;
                SDL_FreeSurface(owned);
                SDL_free(pixels);
            }};
}

}  // namespace

SdlPixels decodeBakedPng(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return none();
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // The baker writes one data chunk, which is read where it lies.
    std::string_view packed;
    std::string joined;
    for (std::size_t offset = kSignature.size(); offset + kChunkFrame <= bytes.size();) {
        const std::uint32_t length = bigEndianAt(bytes, offset);
        if (length > bytes.size() - offset - kChunkFrame) return none();
        const std::string_view type = bytes.substr(offset + 4, 4);
        const std::string_view data = bytes.substr(offset + 8, length);
        if (type == "IHDR") {
            if (length != kHeaderLength || data.substr(8) != kBakedFormat) return none();
            width = bigEndianAt(data, 0);
            height = bigEndianAt(data, 4);
        } else if (type == "IDAT" && packed.empty()) {
            packed = data;
        } else if (type == "IDAT") {
            if (joined.empty()) joined = packed;
            joined.append(data);
            packed = joined;
        } else if (type == "IEND") {
            break;
        }
        offset += kChunkFrame + length;
    }
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return none();

    // Each row is a filter byte and the pixels. Inflated in place, the rows close up towards the front.
    const std::size_t rowBytes = std::size_t{width} * kBytesPerPixel;
    const std::size_t stride = rowBytes + 1;
    auto* rows = static_cast<unsigned char*>(SDL_malloc(stride * height));
    if (!rows) return none();
    askForHugePages(rows, stride * height);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    std::size_t inflated = 0;
    const libdeflate_result result =
        inflater ? libdeflate_zlib_decompress(inflater, packed.data(), packed.size(), rows, stride * height, &inflated)
                 : LIBDEFLATE_BAD_DATA;
    libdeflate_free_decompressor(inflater);
    bool plain = result == LIBDEFLATE_SUCCESS && inflated == stride * height;
    for (std::size_t row = 0; plain && row < height; ++row) {
        plain = rows[row * stride] == kNoFilter;
        if (plain) std::memmove(rows + row * rowBytes, rows + row * stride + 1, rowBytes);
    }
    if (!plain) {
        SDL_free(rows);
        return none();
    }
    return owningSurface(rows, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace lanehold

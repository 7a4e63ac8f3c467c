/*
 * Brings pictures and text into main memory as RGBA surfaces, and takes pixels out again as a PNG
 * file or a plain vector. A null surface passes through the helpers unchanged, so a failed load or
 * render reaches the caller as null.
 */
#include "platform/sdl/SdlPixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "platform/sdl/BakedPng.h"

namespace lanehold {
namespace {

SdlPixels own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

SdlPixels toRgba(const SdlPixels& pixels) {
    return own(pixels ? SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

int wrappedAlignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlignment::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Opens the font anew for each call and closes it on return, so it has to run between `TTF_Init`
// and `TTF_Quit`. The finished surface does not need the font.
SDL_Surface* renderWithFont(const OutlineText& text) {
    const std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(
        TTF_OpenFont(files::fullPath(text.fontPath).c_str(), text.height), &TTF_CloseFont);
    if (!font) {
        logLine("cannot read the font \"%s\"", text.fontPath.c_str());
        return nullptr;
    }
    TTF_SetFontWrappedAlign(font.get(), wrappedAlignment(text.alignment));
    return TTF_RenderUTF8_Blended_Wrapped(font.get(), text.text.c_str(), {255, 255, 255, 255}, text.wrapWidth);
}

}  // namespace

SdlPixels decodePixels(std::string_view bytes) {
    if (SdlPixels baked = decodeBakedPng(bytes)) return baked;
    // `SDL_TRUE` makes SDL_image close the stream, even when it cannot read the picture.
    return toRgba(own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE)));
}

SdlPixels rasterize(const OutlineText& text) {
    // Empty text returns before `TTF_Init`, so each successful start is matched by the one
    // `TTF_Quit` below.
    if (text.text.empty() || TTF_Init() != 0) return own(nullptr);
    SdlPixels pixels = toRgba(own(renderWithFont(text)));
    TTF_Quit();
    return pixels;
}

bool savePng(const Snapshot& snapshot, const std::string& path) {
    if (snapshot.pixels.empty()) return false;
    // The surface borrows the snapshot's memory, and freeing it leaves those pixels alone.
    const SdlPixels pixels =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(snapshot.pixels.data()), snapshot.width,
                                               snapshot.height, 32, snapshot.width * 4, SDL_PIXELFORMAT_RGBA32));
    return pixels && IMG_SavePNG(pixels.get(), path.c_str()) == 0;
}

std::vector<Color4> copyPixels(const SdlPixels& pixels) {
    std::vector<Color4> copy;
    if (!pixels) return copy;
    copy.reserve(static_cast<std::size_t>(pixels->w) * static_cast<std::size_t>(pixels->h));
    for (int y = 0; y < pixels->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them; the copy has no padding.
        const auto* row = reinterpret_cast<const Color4*>(static_cast<const char*>(pixels->pixels) + y * pixels->pitch);
        copy.insert(copy.end(), row, row + pixels->w);
    }
    return copy;
}

}  // namespace lanehold

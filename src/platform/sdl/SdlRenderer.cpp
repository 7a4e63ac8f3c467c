/*
 * Draws through the window's SDL renderer. Decoded pictures and rendered text are premultiplied,
 * uploaded as static textures and wrapped in surfaces, while targets are textures that can be
 * drawn into. The blend factors that `submit` sets count on that premultiplied colour, so the two
 * have to change together.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <utility>

#include "platform/sdl/SdlWindow.h"

namespace lanehold {
namespace {

/// A page's texture in SDL. Once its renderer is gone, SDL has freed it with the renderer.
struct SdlSurface : Surface {
    ~SdlSurface() override {
        if (!renderer.expired()) SDL_DestroyTexture(texture);
    }

    SDL_Texture* texture = nullptr;
    // Expires with the `SdlRenderer`, not with the window. A surface released later leaves its
    // texture for `SDL_DestroyRenderer` to free.
    std::weak_ptr<SDL_Renderer> renderer;
};

SDL_Texture* textureOf(Surface* surface) {
    // The cast is unchecked, so a surface has to come from `createSurface`. Null stands for no
    // texture: the window as a target, or plain colour as a source.
    return surface ? static_cast<SdlSurface*>(surface)->texture : nullptr;
}

// Normal blending adds the source as it is and keeps 1 - alpha of the destination. A mask adds
// nothing and scales what is already there, alpha included: a mask alpha of 0.25 leaves a quarter
// of it.
SDL_BlendMode toSdl(BlendMode blend) {
    const bool masks = blend == BlendMode::Mask;
    const SDL_BlendFactor source = masks ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE;
    const SDL_BlendFactor destination = masks ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// Rounds the edges and not the width, so rectangles that share an edge still meet. From 0.4 to
// 10.6 gives 0 to 11, a width of 11, where rounding the width of 10.2 would give 10.
SDL_Rect wholePixels(const Rect& rect) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(rect.x), whole(rect.y), whole(rect.maxX()) - whole(rect.x), whole(rect.maxY()) - whole(rect.y)};
}

// Works in place on four-byte RGBA pixels. Linear scaling mixes neighbouring pixels, and with
// straight alpha the hidden colour of transparent ones would show at the edges.
void premultiply(SDL_Surface& pixels) {
    for (int y = 0; y < pixels.h; ++y) {
        auto* row =
            reinterpret_cast<Color4*>(static_cast<std::byte*>(pixels.pixels) + std::ptrdiff_t{y} * pixels.pitch);
        for (Color4* pixel = row; pixel != row + pixels.w; ++pixel) {
            if (pixel->a == 0) {
                *pixel = {0, 0, 0, 0};
            } else if (pixel->a != kOpaque) {
                *pixel = premultiplied(*pixel);
            }
        }
    }
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window) : renderer_(window.renderer(), [](SDL_Renderer*) {}) {}

std::unique_ptr<Surface> SdlRenderer::decodePicture(std::string_view bytes) {
    return upload(decodePixels(bytes));
}

std::unique_ptr<Surface> SdlRenderer::createTarget(int width, int height) {
    return createSurface(width, height, SDL_TEXTUREACCESS_TARGET);
}

std::unique_ptr<Surface> SdlRenderer::renderText(const OutlineText& text) {
    return upload(rasterize(text));
}

Snapshot SdlRenderer::readPixels() {
    Snapshot snapshot;
    SDL_GetRendererOutputSize(renderer_.get(), &snapshot.width, &snapshot.height);
    snapshot.pixels.resize(static_cast<std::size_t>(snapshot.width) * snapshot.height);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, snapshot.pixels.data(),
                             snapshot.width * static_cast<int>(sizeof(Color4))) != 0)
        return {};
    // Blending leaves varying alpha in the frame, which would make a saved snapshot partly
    // transparent.
    for (Color4& pixel : snapshot.pixels) pixel.a = kOpaque;
    return snapshot;
}

void SdlRenderer::waitForCompletion() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    // SDL holds draw calls back in its own queue, so they must be flushed first; `glFinish` waits
    // just for what the driver has received.
    if (renderer) SDL_RenderFlush(renderer);
    using Finish = void (*)();
    static const auto glFinish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (glFinish) glFinish();
}

void SdlRenderer::bindTarget(Surface* target) {
    SDL_SetRenderTarget(renderer_.get(), textureOf(target));
}

void SdlRenderer::clear(Color4 color) {
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    // Fills the whole target, whatever clip the last `submit` left behind.
    SDL_RenderClear(renderer_.get());
}

void SdlRenderer::submit(Surface* surface, BlendMode blend, const Rect& pixelClip, std::span<const Vertex> vertices,
                         std::span<const int> indices) {
    SDL_Texture* texture = textureOf(surface);
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
    // It is set for each batch because the last one may have used another.
    if (texture) {
        SDL_SetTextureBlendMode(texture, toSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), toSdl(blend));
    }
    const SDL_Rect clip = wholePixels(pixelClip);
    // A clip from 3.1 to 3.4 rounds to no width at all, so there is nothing to draw.
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(renderer_.get(), &clip);

    // The vertices are handed over uncopied under SDL's type, so a change to the layout of
    // `Vertex` has to stop the build here.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, coordinate) == offsetof(SDL_Vertex, tex_coord));
    SDL_RenderGeometry(renderer_.get(), texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

std::unique_ptr<Surface> SdlRenderer::createSurface(int width, int height, int access) {
    // A new texture's contents are undefined until it is uploaded to or cleared.
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

    auto surface = std::make_unique<SdlSurface>();
    surface->width = width;
    surface->height = height;
    surface->texture = texture;
    surface->renderer = renderer_;
    return surface;
}

std::unique_ptr<Surface> SdlRenderer::upload(const SdlPixels& pixels) {
    if (!pixels) return nullptr;
    // Changes the caller's pixels despite the const reference, which protects just the pointer.
    // Uploading the same pixels twice would darken their translucent parts.
    premultiply(*pixels);
    std::unique_ptr<Surface> surface = createSurface(pixels->w, pixels->h, SDL_TEXTUREACCESS_STATIC);
    if (surface) SDL_UpdateTexture(textureOf(surface.get()), nullptr, pixels->pixels, pixels->pitch);
    return surface;
}

}  // namespace lanehold

#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "platform/sdl/SdlPixels.h"

struct SDL_Renderer;

namespace lanehold {

class SdlWindow;

/// Draws each batch with one `SDL_RenderGeometry`. The window must outlive it.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SdlWindow& window);

    std::unique_ptr<Surface> decodePicture(std::string_view bytes) override;
    std::unique_ptr<Surface> createTarget(int width, int height) override;
    std::unique_ptr<Surface> renderText(const OutlineText& text) override;
    Snapshot readPixels() override;

    /// Sends what is queued to the graphics driver and waits until it has been drawn, so that a frame can be timed.
    static void waitForCompletion();

protected:
    void bindTarget(Surface* target) override;
    void clear(Color4 color) override;
    void submit(Surface* surface, BlendMode blend, const Rect& pixelClip, std::span<const Vertex> vertices,
                std::span<const int> indices) override;

private:
    std::unique_ptr<Surface> createSurface(int width, int height, int access);
    std::unique_ptr<Surface> upload(const SdlPixels& pixels);

    /// The window owns it, and frees every texture with it. Shared only so that a late surface can tell.
    std::shared_ptr<SDL_Renderer> renderer_;
};

}  // namespace lanehold

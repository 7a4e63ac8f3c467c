#pragma once

#include "engine/render/Renderer.h"

namespace lanehold {

/// Batches and counts like any renderer, but reads only the sizes of pictures and draws nothing.
class NullRenderer : public Renderer {
public:
    std::unique_ptr<Surface> decodePicture(std::string_view bytes) override;
    std::unique_ptr<Surface> createTarget(int width, int height) override;
    std::unique_ptr<Surface> renderText(const OutlineText& text) override;
    Snapshot readPixels() override { return {}; }

protected:
    void bindTarget(Surface*) override {}
    void clear(Color4) override {}
    void submit(Surface*, BlendMode, const Rect&, std::span<const Vertex>, std::span<const int>) override {}
};

}  // namespace lanehold

#include "engine/render/Renderer.h"

#include <algorithm>

namespace lanehold {
namespace {

/// From points with y up to the pixels `area`, y down.
Transform pointsToPixels(Size points, const Rect& area) {
    return {area.width / points.width, 0, 0, -area.height / points.height, area.x, area.maxY()};
}

Rect boundsOf(std::span<const Vec2> points) {
    Vec2 low = points.front();
    Vec2 high = low;
    for (Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void Renderer::beginFrame(Size designSize, const Rect& viewport) {
    drawCalls_ = 0;
    density_ = viewport.height / designSize.height;
    canvases_.push_back({nullptr, pointsToPixels(designSize, viewport), Rect::at({}, designSize)});
    bindTarget(nullptr);
    clear(withOpacity(kBlack, kOpaque));
}

void Renderer::endFrame() {
    popCanvas();
}

void Renderer::drawQuad(const Texture* texture, BlendMode blend, const Corners& positions, const Corners& coordinates,
                        Color4 color) {
    drawFan(texture, blend, positions, coordinates, color);
}

void Renderer::drawFan(const Texture* texture, BlendMode blend, std::span<const Vec2> positions,
                       std::span<const Vec2> coordinates, Color4 color) {
    const bool leavesNoTrace = color.a == 0 && blend != BlendMode::Mask;
    if (canvases_.empty() || positions.size() < 3 || leavesNoTrace) return;
    const Canvas& canvas = canvases_.back();
    if (!canvas.clip.intersects(boundsOf(positions))) return;

    Color4 vertexColor = premultiplied(color);
    if (blend == BlendMode::Additive) {
        // Premultiplied colour that covers nothing is added light, so a glow need not end the batch.
        vertexColor.a = 0;
        blend = BlendMode::Normal;
    }

    Surface* surface = texture ? &texture->surface() : nullptr;
    if (surface != batchSurface_ || blend != batchBlend_) flush();
    batchSurface_ = surface;
    batchBlend_ = blend;

    const int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices_.push_back({canvas.toPixels.apply(positions[i]), vertexColor, coordinates[i]});
    for (int next = first + 2; next < static_cast<int>(vertices_.size()); ++next)
        indices_.insert(indices_.end(), {first, next - 1, next});
}

void Renderer::fillRect(const Rect& rect, const Transform& transform, Color4 color) {
    drawQuad(nullptr, BlendMode::Normal, cornersOf(rect, transform), {}, color);
}

void Renderer::drawOutline(const Rect& rect, const Transform& transform) {
    const Rect outer{rect.x - 0.5f, rect.y - 0.5f, rect.width + 1, rect.height + 1};
    for (const Rect& side :
         {Rect{outer.x, outer.y, outer.width, 1}, Rect{outer.x, outer.maxY() - 1, outer.width, 1},
          Rect{outer.x, outer.y + 1, 1, outer.height - 2}, Rect{outer.maxX() - 1, outer.y + 1, 1, outer.height - 2}})
        fillRect(side, transform, drawColor_);
}

void Renderer::pushClip(const Rect& rect) {
    flush();
    Canvas clipped = canvases_.empty() ? Canvas{} : canvases_.back();
    clipped.clip = clipped.clip.intersection(rect);
    canvases_.push_back(clipped);
}

void Renderer::popClip() {
    popCanvas();
}

void Renderer::pushTarget(Texture& target, Color4 clearColor) {
    flush();
    const Rect pixels{0, 0, static_cast<float>(target.pixelWidth()), static_cast<float>(target.pixelHeight())};
    canvases_.push_back({&target.surface(), pointsToPixels(target.size(), pixels), Rect::at({}, target.size())});
    bindTarget(&target.surface());
    clear(premultiplied(clearColor));
}

void Renderer::popTarget() {
    popCanvas();
    bindTarget(canvases_.empty() ? nullptr : canvases_.back().target);
}

void Renderer::popCanvas() {
    flush();
    if (!canvases_.empty()) canvases_.pop_back();
}

void Renderer::flush() {
    if (indices_.empty()) return;
    const Canvas& canvas = canvases_.back();
    if (canvas.clip.width > 0 && canvas.clip.height > 0) {
        submit(batchSurface_, batchBlend_, canvas.toPixels.apply(canvas.clip), vertices_, indices_);
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace lanehold

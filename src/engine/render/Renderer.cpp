/*
 * Turns quads and fans given in points into pixel vertices, sorts them into batches and hands
 * those to the platform's `submit`. Quads, filled rectangles and outlines all end in `drawFan`,
 * which picks a batch through `batchFor`. A stack of canvases holds target, pixel map and clip,
 * and its top entry governs drawing. The open batches belong to that top canvas, so a clip or
 * target is pushed or popped only after a `flush`.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace lanehold {
namespace {

/// From points with y up to the pixels `area`, y down.
Transform pointsToPixels(Size points, const Rect& area) {
    // The negative height scale turns y over. For 960 by 640 points on an area of 1920 by 1280 at
    // the origin, y 0 lands on pixel row 1280 and y 640 on row 0.
    return {area.width / points.width, 0, 0, -area.height / points.height, area.x, area.maxY()};
}

// Needs at least one point; `drawFan` has turned away anything under three before it calls this.
Rect boundsOf(std::span<const Vec2> points) {
    Vec2 low = points.front();
    Vec2 high = low;
    for (Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Batches further back are not searched, and a batch of more fans is taken to overlap whatever its bounds do.
constexpr std::size_t kBatchesLookedBack = 16;
constexpr std::size_t kMostFansCompared = 64;
/// Around a fan's corners, for the pixels that its edges reach.
constexpr float kPixelMargin = 1;
/// A fan of fewer corners covers nothing.
constexpr std::size_t kFewestFanCorners = 3;

Rect enclosing(const Rect& one, const Rect& other) {
    const float left = std::min(one.minX(), other.minX());
    const float bottom = std::min(one.minY(), other.minY());
    return {left, bottom, std::max(one.maxX(), other.maxX()) - left, std::max(one.maxY(), other.maxY()) - bottom};
}

}  // namespace

void Renderer::beginFrame(Size designSize, const Rect& viewport) {
    drawCalls_ = 0;
    density_ = viewport.height / designSize.height;
    // The first clip is the whole design area, so `drawFan` drops whatever lies fully outside it.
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
    // A clear colour changes nothing under the other blends, but under a mask source alpha 0
    // erases what is below, so that fan must still be drawn.
    const bool leavesNoTrace = color.a == 0 && blend != BlendMode::Mask;
    if (canvases_.empty() || positions.size() < kFewestFanCorners || leavesNoTrace) return;
    const Canvas& canvas = canvases_.back();
    const Rect bounds = boundsOf(positions);
    // Clip and bounds are both in points here; the move to pixels comes after.
    if (!canvas.clip.intersects(bounds)) return;

    Color4 vertexColor = premultiplied(color);
    if (blend == BlendMode::Additive) {
        // Premultiplied colour that covers nothing is added light, so a glow need not end the batch.
        vertexColor.a = 0;
        // With vertex alpha 0 the normal factors (one, one minus source alpha) work out as (one,
        // one), which is what adding needs.
        blend = BlendMode::Normal;
    }

    const Rect pixels = canvas.toPixels.apply(bounds);
    const Rect reach{pixels.x - kPixelMargin, pixels.y - kPixelMargin, pixels.width + 2 * kPixelMargin,
                     pixels.height + 2 * kPixelMargin};
    // The reference holds only until the next `batchFor`, which may grow `batches_` and move its
    // elements.
    Batch& batch = batchFor(texture ? &texture->surface() : nullptr, blend, reach);
    // `flush` empties the lists but leaves `bounds` as it was, so empty indices mark a batch whose
    // old bounds must be replaced, not widened.
    batch.bounds = batch.indices.empty() ? reach : enclosing(batch.bounds, reach);
    // Past that many, only the bounds count.
    if (batch.fans.size() <= kMostFansCompared) batch.fans.push_back(reach);

    std::vector<Vertex>& vertices = batch.vertices;
    const int first = static_cast<int>(vertices.size());
    // Reads one coordinate for each position, so `coordinates` must be at least as long as
    // `positions`.
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices.push_back({canvas.toPixels.apply(positions[i]), vertexColor, coordinates[i]});
    // Indices count from the start of the batch, not of the fan. Five corners added after four
    // vertices give (4, 5, 6), (4, 6, 7) and (4, 7, 8).
    for (int next = first + 2; next < static_cast<int>(vertices.size()); ++next)
        batch.indices.insert(batch.indices.end(), {first, next - 1, next});
}

Renderer::Batch& Renderer::batchFor(Surface* surface, BlendMode blend, const Rect& reach) {
    const auto matches = [surface, blend](const Batch& batch) {
        return batch.surface == surface && batch.blend == blend;
    };
    const auto overlaps = [&reach](const Batch& batch) {
        if (!batch.bounds.intersects(reach)) return false;
        // `drawFan` stops recording at 65 fans, so a size above 64 means the list may lack some
        // and cannot prove that there is no overlap.
        return batch.fans.size() > kMostFansCompared ||
               std::ranges::any_of(batch.fans, [&reach](const Rect& fan) { return fan.intersects(reach); });
    };
    // Nothing has been drawn after the last batch, so joining it needs no overlap test.
    if (openBatches_ > 0 && matches(batches_[openBatches_ - 1])) return batches_[openBatches_ - 1];

    // The earliest batch of the kind after the last one that the fan overlaps: it then still draws over what it did.
    std::size_t chosen = openBatches_;
    // With 20 open batches the search covers indices 19 down to 4.
    const std::size_t oldest = openBatches_ > kBatchesLookedBack ? openBatches_ - kBatchesLookedBack : 0;
    for (std::size_t index = openBatches_; index-- > oldest;) {
        // The match is tested before the overlap because a fan may join a batch that it overlaps:
        // its triangles go in after those already there. With page P in batch 0 and Q in batch 1,
        // a new P fan joins batch 0 if it misses all of batch 1, and otherwise opens batch 2.
        if (matches(batches_[index])) chosen = index;
        if (overlaps(batches_[index])) break;
    }
    if (chosen < openBatches_) return batches_[chosen];

    // Grows only when no emptied batch is left over from an earlier flush.
    if (openBatches_ == batches_.size()) batches_.emplace_back();
    Batch& opened = batches_[openBatches_++];
    opened.surface = surface;
    opened.blend = blend;
    return opened;
}

void Renderer::fillRect(const Rect& rect, const Transform& transform, Color4 color) {
    drawQuad(nullptr, BlendMode::Normal, cornersOf(rect, transform), {}, color);
}

void Renderer::drawOutline(const Rect& rect, const Transform& transform) {
    // The line is centred on the edge. A 10 by 10 rectangle gets an outer square of 11; top and
    // bottom take the full 11 and the sides only 9, so no corner is painted twice, which would
    // show in a translucent colour.
    const Rect outer{rect.x - 0.5f, rect.y - 0.5f, rect.width + 1, rect.height + 1};
    for (const Rect& side :
         {Rect{outer.x, outer.y, outer.width, 1}, Rect{outer.x, outer.maxY() - 1, outer.width, 1},
          Rect{outer.x, outer.y + 1, 1, outer.height - 2}, Rect{outer.maxX() - 1, outer.y + 1, 1, outer.height - 2}})
        fillRect(side, transform, drawColor_);
}

void Renderer::pushClip(const Rect& rect) {
    // Waiting batches are submitted with the top canvas's clip, so they must go out before the new
    // one covers it.
    flush();
    Canvas clipped = canvases_.empty() ? Canvas{} : canvases_.back();
    // `rect` is in the target's points. Target and pixel map are copied from below, so popping
    // this entry is enough to bring the old state back.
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
    // `clear` takes the colour as it is to be stored, and textures hold premultiplied alpha.
    clear(premultiplied(clearColor));
}

void Renderer::popTarget() {
    // Popping flushes while the texture is still bound; binding the previous target first would
    // send the last batches to the wrong surface.
    popCanvas();
    bindTarget(canvases_.empty() ? nullptr : canvases_.back().target);
}

void Renderer::popCanvas() {
    flush();
    if (!canvases_.empty()) canvases_.pop_back();
}

void Renderer::flush() {
    // Under an empty clip the batches are thrown away without a draw call, but they are still
    // emptied for the next canvas.
    const bool shows = !canvases_.empty() && canvases_.back().clip.width > 0 && canvases_.back().clip.height > 0;
    for (std::size_t index = 0; index < openBatches_; ++index) {
        Batch& batch = batches_[index];
        if (shows) {
            const Canvas& canvas = canvases_.back();
            submit(batch.surface, batch.blend, canvas.toPixels.apply(canvas.clip), batch.vertices, batch.indices);
            ++drawCalls_;
        }
        batch.vertices.clear();
        batch.indices.clear();
        batch.fans.clear();
    }
    openBatches_ = 0;
}

}  // namespace lanehold

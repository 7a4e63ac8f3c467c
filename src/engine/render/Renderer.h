#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace lanehold {

/// How a picture meets what is under it, as (source factor, destination factor).
enum class BlendMode {
    Normal,    ///< (one, one minus source alpha)
    Additive,  ///< (one, one)
    Mask,      ///< (zero, source alpha): keeps what is under it only where the picture is opaque
};

enum class TextAlignment { Left, Center, Right };

/// Text in an outline font, in pixels.
struct OutlineText {
    std::string text;
    std::string fontPath;
    int height = 0;
    /// 0 breaks lines only where the text does.
    int wrapWidth = 0;
    TextAlignment alignment = TextAlignment::Left;
};

/// Pixels read back from a renderer, rows from the top.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;

    Color4 at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

/// Gathers triangles into batches for a platform to draw. A batch ends when texture, blend, clip or target changes; but
/// a triangle fan whose texture and blend match a batch a little further back joins that one when nothing drawn since
/// overlaps it, which gives the same picture. Callers give positions in the current target's points, y up, and colours
/// with straight alpha; a null texture draws flat colour.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Maps `designSize` points onto the window's pixels `viewport` (from its top-left) and clears the window.
    void beginFrame(Size designSize, const Rect& viewport);
    void endFrame();

    /// A quad outside the target or the clip is skipped.
    void drawQuad(const Texture* texture, BlendMode blend, const Corners& positions, const Corners& coordinates,
                  Color4 color);
    /// A fan of triangles about the first position, with a texture coordinate for each position.
    void drawFan(const Texture* texture, BlendMode blend, std::span<const Vec2> positions,
                 std::span<const Vec2> coordinates, Color4 color);
    void fillRect(const Rect& rect, const Transform& transform, Color4 color);

    void setDrawColor(Color4 color) { drawColor_ = color; }
    /// A line of one point around `rect`, in the drawing colour.
    void drawOutline(const Rect& rect, const Transform& transform = {});

    /// Clips nest: only what all of them hold is drawn.
    void pushClip(const Rect& rect);
    void popClip();

    /// Clears a texture from `createTarget` and draws into it until `popTarget`. Works inside and outside a frame.
    void pushTarget(Texture& target, Color4 clearColor);
    void popTarget();

    /// Since `beginFrame`.
    int drawCalls() const { return drawCalls_; }
    std::size_t textureBytes() const { return Texture::totalBytes(); }
    /// Pixels per point of the last frame.
    float density() const { return density_; }

    /// Decodes a PNG or JPEG file's bytes; null when they are neither.
    virtual std::unique_ptr<Surface> decodePicture(std::string_view bytes) = 0;
    virtual std::unique_ptr<Surface> createTarget(int width, int height) = 0;
    /// White glyphs; null when the font cannot be read or the text is empty.
    virtual std::unique_ptr<Surface> renderText(const OutlineText& text) = 0;
    /// The window as drawn so far; call it before the frame is presented. Empty where nothing is really drawn.
    virtual Snapshot readPixels() = 0;

protected:
    /// In the target's pixels from its top-left, with a premultiplied colour.
    struct Vertex {
        Vec2 position;
        Color4 color;
        Vec2 coordinate;
    };

    /// Null is the window.
    virtual void bindTarget(Surface* target) = 0;
    /// The whole target, whatever the clip.
    virtual void clear(Color4 color) = 0;
    /// `blend` is never additive: the vertices carry that.
    virtual void submit(Surface* surface, BlendMode blend, const Rect& pixelClip, std::span<const Vertex> vertices,
                        std::span<const int> indices) = 0;

private:
    /// The surface being drawn on, with the map from points to its pixels and the clip.
    struct Canvas {
        Surface* target = nullptr;
        Transform toPixels;
        Rect clip;
    };

    /// Quads of one page and blend, waiting to be drawn in one call.
    struct Batch {
        Surface* surface = nullptr;
        BlendMode blend = BlendMode::Normal;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        /// What each fan may touch, in pixels, and all of them together.
        std::vector<Rect> fans;
        Rect bounds;
    };

    /// The open batch that a fan with this reach joins.
    Batch& batchFor(Surface* surface, BlendMode blend, const Rect& reach);
    void flush();
    void popCanvas();

    std::vector<Canvas> canvases_;
    /// The first `openBatches_`, in drawing order, belong to the current canvas; the rest keep their memory for later.
    std::vector<Batch> batches_;
    std::size_t openBatches_ = 0;
    Color4 drawColor_;
    int drawCalls_ = 0;
    float density_ = 1;
};

}  // namespace lanehold

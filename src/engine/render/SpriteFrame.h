#pragma once

#include <string_view>

#include "engine/base/Cache.h"
#include "engine/render/Texture.h"

namespace lanehold {

/// Where a picture lies in a texture, in points.
struct FrameShape {
    /// From the texture's top-left; the unturned size.
    Rect rect;
    bool rotated = false;
    /// From the centre of the untrimmed picture to the centre of `rect`, y up.
    Vec2 offset;
    /// Before trimming.
    Size originalSize;

    static constexpr FrameShape untrimmed(const Rect& rect) { return {rect, false, {}, rect.size()}; }

    /// What is drawn, within the untrimmed picture's own space.
    constexpr Rect drawnRect() const {
        return {(originalSize.width - rect.width) / 2 + offset.x, (originalSize.height - rect.height) / 2 + offset.y,
                rect.width, rect.height};
    }
};

/// One picture of a texture.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const FrameShape& shape) {
        return makeAutoreleased<SpriteFrame>(texture, shape);
    }
    /// The whole of a picture file, or null.
    static SpriteFrame* createWithFile(std::string_view path);
    SpriteFrame(Texture* texture, const FrameShape& shape) : texture_(texture), shape_(shape) {}

    Texture* texture() const { return texture_; }
    const FrameShape& shape() const { return shape_; }

private:
    ObjRef<Texture> texture_;
    FrameShape shape_;
};

/// Frames by "<sheet>/<frame>", where the sheet is a property list's path without ".plist":
/// "texture/InGame.pkg/foundation.png".
class SpriteFrameCache : public Cache<SpriteFrame> {
public:
    static SpriteFrameCache& shared();

    /// The frame of that name, its sheet read first if need be; else the whole picture file of that name. Neither gives
    /// a log line and null.
    SpriteFrame* load(std::string_view name);

private:
    SpriteFrame* loadFromSheet(std::string_view name);
};

}  // namespace lanehold

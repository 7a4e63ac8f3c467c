#pragma once

#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace lanehold {

/// A picture, anchored at its centre. A new picture resets the content size and keeps position, anchor and scale.
/// Without a texture it draws nothing.
class Sprite : public Node {
public:
    static Sprite* create() { return makeAutoreleased<Sprite>(); }
    /// Null when the file cannot be read.
    static Sprite* createWithFile(std::string_view path);
    /// Null for a null frame.
    static Sprite* createWithFrame(const SpriteFrame* frame);
    Sprite();

    /// Null leaves the sprite without a picture.
    void setFrame(const SpriteFrame* frame);
    void setPicture(Texture* texture, const FrameShape& shape);
    /// The whole texture.
    void setTexture(Texture* texture);
    /// Another part of the same texture, untrimmed and unturned.
    void setTextureRect(const Rect& rect) { setPicture(texture_, FrameShape::untrimmed(rect)); }
    Texture* getTexture() const { return texture_; }
    const FrameShape& getShape() const { return shape_; }
    bool isShowing(const SpriteFrame* frame) const;

    /// Mirrors the picture within the content; the children stay.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    ObjRef<Texture> texture_;
    FrameShape shape_;
    Corners coordinates_{};
    BlendMode blend_ = BlendMode::Normal;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace lanehold

/*
 * Keeps a sprite's picture and draws it as one textured quad. Frames and whole textures both go
 * through setPicture, which updates texture, shape, texture coordinates and content size together,
 * so draw can use them as stored.
 */
#include "engine/scene/Sprite.h"

namespace lanehold {

Sprite* Sprite::createWithFile(std::string_view path) {
    return createWithFrame(SpriteFrame::createWithFile(path));
}

Sprite* Sprite::createWithFrame(const SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setFrame(const SpriteFrame* frame) {
    setPicture(frame ? frame->texture() : nullptr, frame ? frame->shape() : FrameShape{});
}

void Sprite::setPicture(Texture* texture, const FrameShape& shape) {
    texture_ = texture;
    shape_ = shape;
    // Without a texture the old coordinates stay, but draw returns before it reads them.
    if (texture) coordinates_ = texture->coordinates(shape.rect, shape.rotated);
    setContentSize(shape.originalSize);
}

void Sprite::setTexture(Texture* texture) {
    setPicture(texture, FrameShape::untrimmed(Rect::at({}, texture ? texture->size() : Size{})));
}

bool Sprite::isShowing(const SpriteFrame* frame) const {
    return frame && frame->texture() == texture_ && frame->shape().rect == shape_.rect;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_) return;
    Rect rect = shape_.drawnRect();
    // The rectangle runs backwards from the mirrored edge. With an original width of 100, x 10 and
    // width 30 become x 90 and width -30, which covers 60 to 90.
    if (flipX_) rect = {shape_.originalSize.width - rect.x, rect.y, -rect.width, rect.height};
    if (flipY_) rect = {rect.x, shape_.originalSize.height - rect.y, rect.width, -rect.height};
    renderer.drawQuad(texture_, blend_, cornersOf(rect, state.transform), coordinates_, state.color);
}

}  // namespace lanehold

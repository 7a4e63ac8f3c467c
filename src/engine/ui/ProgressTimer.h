#pragma once

#include "engine/scene/Node.h"

namespace lanehold {

class Sprite;
class SpriteFrame;

/// Shows a share of a picture: a sector that grows clockwise from twelve o'clock, or a bar. It starts radial, at 0 %,
/// and is anchored at its centre.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(const Sprite* sprite) { return makeAutoreleased<ProgressTimer>(sprite); }
    /// The usual bar: it grows from its left end.
    static ProgressTimer* createBar(const Sprite* sprite);
    explicit ProgressTimer(const Sprite* sprite);

    /// Copies the sprite's picture, size, colour and opacity; the sprite is not kept. Null draws nothing.
    void setSprite(const Sprite* sprite);
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }

    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    /// As shares of the picture: the sector's centre, or the part of a bar that stays.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    /// How much of each axis of a bar follows the percentage: (1, 0) changes only its width.
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    /// A reversed sector grows counter-clockwise, a reversed bar from its other end.
    void setReverseDirection(bool reversed) { reversed_ = reversed; }
    bool isReverseDirection() const { return reversed_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawBar(Renderer& renderer, const DrawState& state, float share) const;
    void drawSector(Renderer& renderer, const DrawState& state, float share) const;

    ObjRef<SpriteFrame> frame_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reversed_ = false;
};

}  // namespace lanehold

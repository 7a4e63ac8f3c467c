#pragma once

#include "engine/scene/Node.h"

namespace lanehold {

class SpriteFrame;

/// A picture that fills its content size by stretching its middle and edges while its corners keep their shape. It
/// starts at the picture's size, anchored at its centre.
class NineSlice : public Node {
public:
    /// The widths of the borders that do not stretch.
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// The borders start as a third of the picture each. A null frame draws nothing.
    static NineSlice* create(SpriteFrame* frame) { return makeAutoreleased<NineSlice>(frame); }
    explicit NineSlice(SpriteFrame* frame);

    void setInsets(const Insets& insets) { insets_ = insets; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    ObjRef<SpriteFrame> frame_;
    Insets insets_;
};

}  // namespace lanehold

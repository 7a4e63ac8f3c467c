#pragma once

#include "engine/scene/Sprite.h"

namespace lanehold {

/// A sprite whose picture is drawn by the game: `begin`, `visit` some nodes with the renderer it returns, `end`.
class RenderTexture : public Sprite {
public:
    /// The size is in points. Null when it has no area or the renderer has no room for it.
    static RenderTexture* create(Size size) { return makeAutoreleased<RenderTexture>(size); }
    using Sprite::init;
    bool init(Size size);

    Renderer& begin(Color4 clearColor = {0, 0, 0, 0});
    void end();
};

}  // namespace lanehold

/*
 * Backs a sprite with a render target at two pixels per point and lets callers draw into it. The
 * begin call pushes that target on the director's renderer and end pops it, so the calls must come
 * in pairs.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/scene/Director.h"

namespace lanehold {
namespace {

/// That of the sprites drawn into it.
constexpr float kDensity = 2;
constexpr float kMaxPoints = 4096;

}  // namespace

bool RenderTexture::init(Size size) {
    Renderer* renderer = Director::shared().renderer();
    // At density 2 a side may be 0.5 points (1 pixel) up to 4096 points (8192 pixels).
    const auto fits = [](float points) { return points * kDensity >= 1 && points <= kMaxPoints; };
    if (!renderer || !fits(size.width) || !fits(size.height)) return false;

    const Size pixels = size * kDensity;
    setTexture(Texture::create(renderer->createTarget(static_cast<int>(pixels.width), static_cast<int>(pixels.height)),
                               kDensity));
    if (!getTexture()) return false;
    begin();
    end();
    return true;
}

Renderer& RenderTexture::begin(Color4 clearColor) {
    Renderer& renderer = *Director::shared().renderer();
    renderer.pushTarget(*getTexture(), clearColor);
    return renderer;
}

void RenderTexture::end() {
    Director::shared().renderer()->popTarget();
}

}  // namespace lanehold

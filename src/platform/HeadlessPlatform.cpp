/*
 * Drives the shared Director by hand, with a null view, null audio and either a null or an
 * offscreen renderer. Each step moves the virtual clock and then runs one frame; input arrives in
 * world points and is turned into view pixels. The Director and the clock source are global, so
 * two of these must not live at once.
 */
#include "platform/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Director.h"
#include "platform/null/NullRenderer.h"
#include "platform/sdl/SdlPixels.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace lanehold {
namespace {

// Rounds to the nearest frame: 0.5 s gives 30, and 0.004 s gives none.
long framesIn(float seconds) {
    return std::lround(seconds / HeadlessPlatform::kFrameTime);
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(Size pixels, Drawing drawing, const RendererMaker& makeRenderer) : view_(pixels) {
    if (drawing == Drawing::Offscreen) {
        std::string error;
        window_ = SdlWindow::open({.pixels = pixels, .offscreen = true}, error);
        softAssert(window_ != nullptr, error);
    }
    // Also falls to the null renderer when the offscreen window did not open.
    if (window_) {
        renderer_ = makeRenderer ? makeRenderer(*window_) : std::make_unique<SdlRenderer>(*window_);
    } else {
        renderer_ = std::make_unique<NullRenderer>();
    }
    // The lambda holds `this`, so the destructor has to take the source away again.
    wallClock::setSource([this] { return now_; });
    Director::shared().start(view_, *renderer_, audio_);
    Director::shared().setDrawsFrames(false);
}

HeadlessPlatform::~HeadlessPlatform() {
    // Comes first, while the view, renderer and audio that the Director was given still exist.
    Director::shared().shutDown();
    wallClock::setSource(nullptr);
}

void HeadlessPlatform::step(float dt) {
    // The clock moves before the frame, so the frame sees its new time; 1/60 s becomes 16667
    // microseconds.
    passTime(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(dt)));
    Director::shared().runFrame(dt);
}

void HeadlessPlatform::run(float seconds) {
    for (long frame = framesIn(seconds); frame > 0; --frame) step();
}

void HeadlessPlatform::tap(Vec2 point) {
    press(point);
    step();
    release(point);
    step();
}

void HeadlessPlatform::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    step();
    // Even the shortest drag makes one move, and the last move lands exactly on `to`.
    const long frames = std::max(framesIn(seconds), 1L);
    for (long frame = 1; frame <= frames; ++frame) {
        moveTo(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    release(to);
    step();
}

void HeadlessPlatform::hitKey(Key key) {
    Director::shared().keyDispatcher().dispatch(key);
    step();
}

Snapshot HeadlessPlatform::snapshot() {
    Director::shared().drawScene();
    return renderer_->readPixels();
}

bool HeadlessPlatform::savePicture(const std::string& pngPath) {
    return savePng(snapshot(), pngPath);
}

Vec2 HeadlessPlatform::toPixel(Vec2 point) const {
    const Rect shown = view_.viewport();
    const Size design = view_.designSize();
    // With a viewport half the design's width and starting at x = 10, a point at x = 100 lands on
    // pixel 60.
    const Vec2 viewPoint = flipViewPoint(point);
    return {shown.x + viewPoint.x * (shown.width / design.width),
            shown.y + viewPoint.y * (shown.height / design.height)};
}

}  // namespace lanehold

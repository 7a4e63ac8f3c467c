#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/KeyDispatcher.h"
#include "engine/render/Renderer.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullView.h"

namespace lanehold {

class SdlWindow;

/// Runs the engine without a display, on fixed steps and a virtual wall clock, for as long as it lives.
/// Points are the world's: design points, y up.
class HeadlessPlatform {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    enum class Drawing {
        Null,       ///< pictures have sizes only
        Offscreen,  ///< real pixels, for `snapshot`
    };

    /// Draws into an offscreen window; null makes the plain SDL renderer.
    using RendererMaker = std::function<std::unique_ptr<Renderer>(SdlWindow& window)>;

    explicit HeadlessPlatform(Size pixels = View::kDefaultDesignSize, Drawing drawing = Drawing::Null,
                              const RendererMaker& makeRenderer = {});
    ~HeadlessPlatform();

    /// Frames draw nothing until `snapshot` or `Director::drawScene` asks.
    void step(float dt = kFrameTime);
    void run(float seconds);
    /// Moves the wall clock alone.
    void passTime(std::chrono::microseconds time) { now_ += time; }

    // These only deliver the input; the caller steps.
    void press(Vec2 point, int finger = 0) { view_.pointerDown(finger, toPixel(point)); }
    void moveTo(Vec2 point, int finger = 0) { view_.pointerMove(finger, toPixel(point)); }
    void release(Vec2 point, int finger = 0) { view_.pointerUp(finger, toPixel(point)); }
    void cancelTouches() { view_.cancelTouches(); }

    /// Press, a frame, release, a frame.
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, float seconds);
    /// The key, then a frame.
    void hitKey(Key key);

    /// Draws the scene. Empty without offscreen drawing.
    Snapshot snapshot();
    bool savePicture(const std::string& pngPath);

    NullView& view() { return view_; }
    NullAudio& audio() { return audio_; }
    Renderer& renderer() { return *renderer_; }

private:
    Vec2 toPixel(Vec2 point) const;

    NullView view_;
    NullAudio audio_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<Renderer> renderer_;
    /// Any fixed day will do; it is the same in every run so that runs repeat.
    std::chrono::microseconds now_ = std::chrono::seconds(1'800'000'000);
};

}  // namespace lanehold

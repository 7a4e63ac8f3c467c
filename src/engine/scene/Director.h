#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/SightGate.h"

namespace lanehold {

class AudioDevice;
class Renderer;
class Scene;
class TouchDispatcher;
class View;

/// How one scene gives way to the next. No touch begins and no key arrives meanwhile.
struct Transition {
    enum class Kind { FadeThroughBlack, SlideFromLeft, SlideFromRight, SlideFromTop, SlideFromBottom };

    static constexpr Transition fade(float seconds) { return {Kind::FadeThroughBlack, seconds}; }

    Kind kind = Kind::FadeThroughBlack;
    float seconds = 0;
};

/// Runs the frames and holds the scenes.
class Director {
public:
    using DeltaTimeHook = std::function<float(float dt)>;

    static Director& shared();

    // For the host

    /// The three must live until `shutDown`.
    void start(View& view, Renderer& renderer, AudioDevice& audio);
    /// One frame, with the time the host measured: input, hook, tasks, scene switch, drawing, the autorelease pool.
    /// While the animation is stopped it only draws.
    void runFrame(float dt);
    /// Draws the scene as it is, without showing the result.
    void drawScene();
    /// Drawing changes nothing in the game, so a host that shows nothing may leave it out of `runFrame`.
    void setDrawsFrames(bool draws) { drawsFrames_ = draws; }
    /// Leaves every scene, empties the caches and lets go of the platform.
    void shutDown();
    /// Runs in `shutDown` once the scenes are gone, in every shutdown from now on: for a cache of counted objects.
    void onShutDown(std::function<void()> purge) { purges_.push_back(std::move(purge)); }

    /// Set once `end` was called.
    std::optional<int> exitStatus() const { return exitStatus_; }
    unsigned long frameCount() const { return frameCount_; }

    // The platform

    /// Null outside `start` .. `shutDown`.
    View* view() const { return view_; }
    Renderer* renderer() const { return renderer_; }
    /// Silent outside `start` .. `shutDown`.
    AudioDevice& audio() const;

    /// In points.
    Size getWinSize() const;
    void showMessageBox(const std::string& text, const std::string& title);
    /// Only an http or https address opens anything.
    void openWebPage(const std::string& address);

    // Input

    TouchDispatcher& touchDispatcher();
    /// Before any layer registers.
    void setTouchDispatcher(TouchDispatcher* dispatcher);
    /// Makes the dispatcher installed at this moment the receiver of the view's touches.
    void attachView();
    KeyDispatcher& keyDispatcher() { return keyDispatcher_; }
    /// What keeps touches and keys from screens that cannot have been seen yet.
    SightGate& sightGate() { return sightGate_; }

    // Time

    /// Seconds of the frames run so far, each by the step that the hook gave it. Touches of a frame arrive at the time
    /// before its step.
    double getTime() const { return time_; }
    /// Runs first in every frame; its result is the frame's dt.
    void setDeltaTimeHook(DeltaTimeHook hook) { deltaTimeHook_ = std::move(hook); }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    /// Asks the host to quit after this frame.
    void end(int status = 0) { exitStatus_ = status; }

    // Scenes. A change is made at the end of the frame.

    void runWithScene(Scene* scene) { pushScene(scene); }
    void replaceScene(Scene* scene, std::optional<Transition> transition = {});
    /// The scene beneath leaves, but keeps its work for its return.
    void pushScene(Scene* scene, std::optional<Transition> transition = {});
    /// Popping the last scene ends the program.
    void popScene();
    /// During a transition, the incoming scene.
    Scene* getRunningScene() const { return running_; }
    bool isInTransition() const { return outgoing_ != nullptr; }

private:
    void switchScene();
    void advanceTransition(float dt);
    void finishSwitch();
    void drawTransition();
    void setInputEnabled(bool enabled);

    View* view_ = nullptr;
    Renderer* renderer_ = nullptr;
    AudioDevice* audio_ = nullptr;
    ObjRef<TouchDispatcher> touchDispatcher_;
    KeyDispatcher keyDispatcher_;
    SightGate sightGate_;
    DeltaTimeHook deltaTimeHook_;
    std::vector<std::function<void()>> purges_;

    std::vector<ObjRef<Scene>> stack_;
    ObjRef<Scene> running_;
    ObjRef<Scene> outgoing_;
    std::optional<Transition> requestedTransition_;
    Transition transition_;
    float transitionTime_ = 0;

    static constexpr double kDefaultFramesPerSecond = 60;

    double animationInterval_ = 1.0 / kDefaultFramesPerSecond;
    unsigned long frameCount_ = 0;
    double time_ = 0;
    bool animating_ = true;
    bool drawsFrames_ = true;
    /// The next frame's measured time holds a pause or the loading of a scene, and is not the game's.
    bool timeWasLost_ = false;
    std::optional<int> exitStatus_;
};

/// The view's size in points.
inline Size winSize() {
    return Director::shared().getWinSize();
}

}  // namespace lanehold

/*
 * Runs the frame loop and owns the stack of scenes. Pushing, popping and replacing only change the
 * stack; `switchScene` acts on it once a frame, after the scheduler has ticked, so a scene is not
 * swapped out in the middle of its own update. During a transition `outgoing_` holds the old scene
 * and `running_` the new one, and input is off until `finishSwitch`.
 */
#include "engine/scene/Director.h"

#include <cmath>
#include <utility>

#include "engine/action/Scheduler.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace lanehold {
namespace {

/// Where a sliding scene starts, in windows.
Vec2 slideOrigin(Transition::Kind kind) {
    switch (kind) {
        case Transition::Kind::SlideFromLeft: return {-1, 0};
        case Transition::Kind::SlideFromRight: return {1, 0};
        case Transition::Kind::SlideFromTop: return {0, 1};
        case Transition::Kind::SlideFromBottom: return {0, -1};
        case Transition::Kind::FadeThroughBlack: break;
    }
    return {};
}

DrawState movedBy(Vec2 windows) {
    // Turns a shift counted in windows into points.
    return {{.tx = windows.x * winSize().width, .ty = windows.y * winSize().height}, {}};
}

}  // namespace

Director& Director::shared() {
    // Never destroyed: the game's static objects hold nodes and textures until after `main` returns.
    static auto& director = *new Director;
    return director;
}

void Director::start(View& view, Renderer& renderer, AudioDevice& audio) {
    view_ = &view;
    renderer_ = &renderer;
    audio_ = &audio;
}

void Director::runFrame(float dt) {
    if (animating_) {
        ++frameCount_;
        view_->deliverMoves();
        // After a pause or a scene change the measured step includes time that nobody saw. At an
        // interval of 1/60 s a step of 3 s is cut to 1/60, while a shorter one is kept.
        if (std::exchange(timeWasLost_, false)) dt = std::min(dt, static_cast<float>(animationInterval_));
        if (deltaTimeHook_) dt = deltaTimeHook_(dt);
        time_ += dt;
        sightGate_.advance(dt);
        Scheduler::shared().tick(dt);
        // Advancing before switching means that a transition begun in this frame is first drawn at
        // time 0.
        advanceTransition(dt);
        switchScene();
    }
    if (drawsFrames_) {
        drawScene();
        view_->present();
    }
    // Runs even when neither animating nor drawing, so autoreleased objects do not pile up while
    // paused.
    drainAutoreleasePool();
}

void Director::drawScene() {
    renderer_->beginFrame(view_->designSize(), view_->viewport());
    if (outgoing_) {
        drawTransition();
    } else if (running_) {
        running_->visit(*renderer_);
    }
    renderer_->endFrame();
}

void Director::shutDown() {
    for (Scene* scene : {outgoing_.get(), running_.get()}) {
        if (scene) scene->onExit();
    }
    // Scenes have had `onExit` by now; they are let go here, before the purges run.
    Scheduler::shared().clear();
    outgoing_ = running_ = nullptr;
    stack_.clear();
    sightGate_.clear();
    drainAutoreleasePool();

    for (const std::function<void()>& purge : purges_) purge();
    // Cleared again because a purge may have scheduled something.
    Scheduler::shared().clear();
    drainAutoreleasePool();
    // Frames hold references to textures, so they go before the texture cache.
    SpriteFrameCache::shared().clear();
    TextureCache::shared().clear();

    if (view_) view_->setTouchReceiver(nullptr);
    // Moving a new Director in resets every field at once; only the purges are carried over, for a
    // later run.
    Director fresh;
    fresh.purges_ = std::move(purges_);
    *this = std::move(fresh);
}

AudioDevice& Director::audio() const {
    // A plain device stands in before `start` and after `shutDown`, so callers always get a
    // reference.
    static auto& silence = *new AudioDevice;
    return audio_ ? *audio_ : silence;
}

Size Director::getWinSize() const {
    return view_ ? view_->designSize() : View::kDefaultDesignSize;
}

void Director::showMessageBox(const std::string& text, const std::string& title) {
    if (view_) view_->showMessage(text, title);
}

void Director::openWebPage(const std::string& address) {
    if (view_ && !address.empty() && !view_->openWebPage(address)) logLine("cannot open \"%s\"", address.c_str());
}

TouchDispatcher& Director::touchDispatcher() {
    if (!touchDispatcher_) touchDispatcher_ = TouchDispatcher::create();
    return *touchDispatcher_;
}

void Director::setTouchDispatcher(TouchDispatcher* dispatcher) {
    touchDispatcher_ = dispatcher;
}

void Director::attachView() {
    if (view_) view_->setTouchReceiver(&touchDispatcher());
}

void Director::startAnimation() {
    // Only a real change from stopped to running marks time as lost; a repeated call leaves the
    // flag alone.
    if (!std::exchange(animating_, true)) timeWasLost_ = true;
}

void Director::replaceScene(Scene* scene, std::optional<Transition> transition) {
    // Keeps the scene alive if it is itself the top entry that is popped next. A null scene pops
    // nothing and is turned away by `pushScene`.
    const ObjRef<Scene> held = scene;
    if (scene && !stack_.empty()) stack_.pop_back();
    pushScene(scene, transition);
}

void Director::pushScene(Scene* scene, std::optional<Transition> transition) {
    if (!softAssert(scene, "there is no scene to run")) return;
    stack_.emplace_back(scene);
    requestedTransition_ = transition;
}

void Director::popScene() {
    // The last scene is not popped; asking for that ends the run instead.
    if (stack_.size() <= 1) return end();
    stack_.pop_back();
    // Drops a transition left from an earlier push, so going back is immediate.
    requestedTransition_.reset();
}

void Director::switchScene() {
    // Only the top of the stack counts: two pushes in one frame enter just the second scene.
    if (stack_.empty() || stack_.back() == running_) return;
    // `outgoing_` has room for one scene, so a transition still under way is completed first.
    if (outgoing_) finishSwitch();

    // A held reference, since `onEnter` may change the stack.
    const ObjRef<Scene> incoming = stack_.back();
    const std::optional<Transition> transition = std::exchange(requestedTransition_, std::nullopt);
    if (running_ && transition && transition->seconds > 0) {
        // With a transition the old scene gets `onExit` in `finishSwitch`, after the new one has
        // entered. Without one it exits first.
        outgoing_ = running_;
        transition_ = *transition;
        transitionTime_ = 0;
        setInputEnabled(false);
    } else if (running_) {
        running_->onExit();
    }

    running_ = incoming;
    incoming->onEnter();
    if (!outgoing_) incoming->onEnterTransitionDidFinish();
    // Entering a scene may take long, so the next step is capped.
    timeWasLost_ = true;
}

void Director::advanceTransition(float dt) {
    if (!outgoing_) return;
    transitionTime_ += dt;
    if (transitionTime_ >= transition_.seconds) finishSwitch();
}

void Director::finishSwitch() {
    // `outgoing_` is already null while `onExit` runs, and the temporary keeps the scene alive
    // until the call returns.
    std::exchange(outgoing_, nullptr)->onExit();
    setInputEnabled(true);
    running_->onEnterTransitionDidFinish();
}

void Director::drawTransition() {
    // `switchScene` starts only transitions longer than 0 seconds, so this never divides by zero,
    // and `advanceTransition` ends them before the share reaches 1.
    const float share = transitionTime_ / transition_.seconds;
    if (transition_.kind == Transition::Kind::FadeThroughBlack) {
        (share < 0.5f ? outgoing_ : running_)->visit(*renderer_);
        // Darkness rises to full at share 0.5, just when the drawn scene changes, and falls again:
        // shares 0.25 and 0.75 both give half.
        const auto darkness = static_cast<std::uint8_t>(kOpaque * (1 - std::abs(2 * share - 1)));
        renderer_->fillRect(Rect::at({}, getWinSize()), {}, withOpacity(kBlack, darkness));
    } else {
        // Sliding from the right has origin (1, 0). At share 0.25 the old scene stands at -0.25
        // windows and the new one at 0.75, so they stay edge to edge.
        const Vec2 origin = slideOrigin(transition_.kind);
        outgoing_->visit(*renderer_, movedBy(origin * -share));
        running_->visit(*renderer_, movedBy(origin * (1 - share)));
    }
}

void Director::setInputEnabled(bool enabled) {
    touchDispatcher().setEnabled(enabled);
    keyDispatcher_.setEnabled(enabled);
}

}  // namespace lanehold

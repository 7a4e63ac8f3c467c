#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/scene/Layer.h"

namespace lanehold {

class TimelineManager;

/// The size, in points, that every layout is drawn for. The view keeps the height; a screen that has to fill the
/// width scales by the view's width over this one.
inline constexpr Size kLayoutSize{960, kDesignHeight};

/// Plays the interface sound of one "sound:NAME" key of a timeline.
class CallbackForUIEvent : public Ref {
public:
    static CallbackForUIEvent* create() { return makeAutoreleased<CallbackForUIEvent>(); }

    void setSoundName(const std::string& soundName) { soundName_ = soundName; }
    void onUIEvent() const;

private:
    std::string soundName_;
};

/// Base of every screen and widget that is read from a layout file. A screen overrides those operations of
/// `LayoutTarget` that it needs; `LoadingLayer` and `WelcomeLayer` are short examples.
class UIBase : public Layer, public LayoutTarget {
public:
    /// Runs once, when the layout is read and bound and the timeline manager is attached.
    virtual void postLoaded() {}

    TimelineManager* getAnimManager() const { return animManager_; }
    /// The manager is not retained: it lives as the screen's user object.
    void setAnimManager(TimelineManager* manager) { animManager_ = manager; }
    /// Does nothing without a timeline manager.
    void playAnimation(const std::string& name);
    /// Plays a timeline that brings the screen into sight. Until the screen stands whole (at the timeline's call
    /// "standsWhole", or else at its end) and a person has had the time to see it, it takes no touch and no key acts:
    /// a finger busy with what lay there before must not press what appears under it.
    void playAppearing(const std::string& name);
    /// Plays a timeline that takes the screen away: meanwhile it takes no touch and no key acts.
    void playClosing(const std::string& name);
    /// As `playAppearing`, for a screen or a part of one that comes into sight by other means and stands whole after
    /// so many seconds.
    static void holdWhileAppearing(Node& node, double standsWholeAfter = 0);
    /// Seconds from the start of that timeline to the moment it shows the screen whole; 0 for none.
    double standsWholeAfter(const std::string& timelineName) const;

    /// Answers the keys named "sound:NAME".
    Action* resolveTimelineCallback(const char* name) override;
    /// The callback is kept for as long as the screen lives.
    CallbackForUIEvent* addSoundCallback(const std::string& soundName);

protected:
    /// A name that a layout may use, and the method behind it. The method takes nothing, `(Node* sender)` or
    /// `(Node* sender, ControlEvent)`.
    struct NamedHandler {
        template <class Screen, class Method>
        NamedHandler(std::string_view handlerName, Method Screen::*method)
            : name(handlerName), call([method](UIBase& base, Node* sender, ControlEvent event) {
                  auto& screen = static_cast<Screen&>(base);
                  if constexpr (std::is_invocable_v<decltype(method), Screen&>) {
                      (screen.*method)();
                  } else if constexpr (std::is_invocable_v<decltype(method), Screen&, Node*>) {
                      (screen.*method)(sender);
                  } else {
                      (screen.*method)(sender, event);
                  }
              }) {}

        std::string_view name;
        std::function<void(UIBase&, Node*, ControlEvent)> call;
    };

    /// The body of every resolver: the handler in `table` that `name` asks for. On a screen that mixes in
    /// `UISoundEffect`, "handler#sound" also finds it and files that sound under the handler's name, for the handler
    /// to play with `playUISoundEffect`.
    LayoutHandler handlers(std::string_view name, std::initializer_list<NamedHandler> table);
    /// The same for names that must match to the letter and carry no sound.
    LayoutHandler exactHandlers(std::string_view name, std::initializer_list<NamedHandler> table);

private:
    TimelineManager* animManager_ = nullptr;
    std::vector<ObjRef<CallbackForUIEvent>> soundCallbacks_;
};

/// A screen without code of its own, for layouts that only need timelines.
class UISimple : public UIBase {
public:
    static UISimple* create() { return makeAutoreleased<UISimple>(); }
};

}  // namespace lanehold

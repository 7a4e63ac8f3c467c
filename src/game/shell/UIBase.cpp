/*
 * Gives screens read from layouts their timelines, sounds and named handlers. Bringing a screen in
 * or taking it away pairs a timeline with a hold in the director's sight gate, and the length of
 * the hold comes from that same timeline. Names found in a layout are resolved here too: sound
 * keys become actions, and handler names are looked up in a table that the screen supplies.
 */
#include "game/shell/UIBase.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/SightGate.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Director.h"
#include "game/core/Translation.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/Switches.h"
#include "object/StringHelpers.h"

namespace lanehold {
namespace {

constexpr const char* kStandsWhole = "standsWhole";

/// Seconds from its start to the moment the timeline shows its screen whole.
double wholeAfter(const Timeline& timeline) {
    for (const Timeline::Call& call : timeline.calls) {
        // The first call of that name decides; later ones are not looked at.
        if (call.name == kStandsWhole) return call.time;
    }
    return timeline.length;
}

SightGate& sightGate() {
    return Director::shared().sightGate();
}

/// Done as the library loads, because several screens are read by a reader of their own.
[[maybe_unused]] const bool layoutsAreTranslated = (LayoutReader::setTranslator(localText), true);

}  // namespace

void CallbackForUIEvent::onUIEvent() const {
    // The setting is read when the key fires, not when the layout is bound, so a change takes
    // effect on screens already loaded.
    if (!isHaveEffect || soundName_.empty()) return;
    logLine("uiEvent:%s", soundName_.c_str());
    UISoundEffect::playEffect(soundName_);
}

void UIBase::playAnimation(const std::string& name) {
    if (animManager_) animManager_->run(name);
}

void UIBase::playAppearing(const std::string& name) {
    // The hold is in place before the timeline starts, so no touch slips in between.
    holdWhileAppearing(*this, standsWholeAfter(name));
    playAnimation(name);
}

double UIBase::standsWholeAfter(const std::string& timelineName) const {
    const Timeline* timeline = animManager_ ? animManager_->find(timelineName) : nullptr;
    // With no manager or no such timeline the answer is 0, and `playAppearing` then still holds
    // the screen for the reaction time.
    return timeline ? wholeAfter(*timeline) : 0;
}

void UIBase::playClosing(const std::string& name) {
    const Timeline* timeline = animManager_ ? animManager_->find(name) : nullptr;
    // Once it has gone, the screen is hidden and the hold no longer counts.
    sightGate().hold(*this, (timeline ? timeline->length : 0) + SightGate::kReactionSeconds);
    playAnimation(name);
}

void UIBase::holdWhileAppearing(Node& node, double standsWholeAfter) {
    sightGate().hold(node, standsWholeAfter + SightGate::kReactionSeconds);
}

Action* UIBase::resolveTimelineCallback(const char* name) {
    const std::vector<std::string> pieces = oo::uString::split(name, ":");
    // "sound:click" gives two pieces and is accepted; "sound:a:b" gives three and is answered with
    // null, as is any other prefix.
    if (pieces.size() != 2 || pieces[0] != "sound") return nullptr;
    const ObjRef<CallbackForUIEvent> callback = addSoundCallback(pieces[1]);
    // The lambda carries a reference of its own, so the action does not depend on the screen's
    // list to keep the callback alive.
    return act::call([callback] { callback->onUIEvent(); });
}

CallbackForUIEvent* UIBase::addSoundCallback(const std::string& soundName) {
    CallbackForUIEvent* callback = CallbackForUIEvent::create();
    callback->setSoundName(soundName);
    soundCallbacks_.emplace_back(callback);
    return callback;
}

LayoutHandler UIBase::handlers(std::string_view name, std::initializer_list<NamedHandler> table) {
    auto* sounds = dynamic_cast<UISoundEffect*>(this);
    // Without the mix-in a name containing '#' is compared whole, so it is found only if the table
    // spells it that way.
    if (!sounds || name.find('#') == std::string_view::npos) return exactHandlers(name, table);

    const std::vector<std::string> pieces = oo::uString::split(name, "#");
    if (pieces.size() != 2) return {};
    LayoutHandler handler = exactHandlers(pieces[0], table);
    // For "onOk#click" with "onOk" in the table, "click" is filed under "onOk". An unknown handler
    // files nothing.
    if (handler) sounds->addSoundName(pieces[0], pieces[1]);
    return handler;
}

LayoutHandler UIBase::exactHandlers(std::string_view name, std::initializer_list<NamedHandler> table) {
    for (const NamedHandler& handler : table) {
        if (handler.name != name) continue;
        // `call` is copied because the table is gone once the resolver returns. The screen is
        // captured as a bare pointer, so the handler must not be used after the screen is
        // destroyed.
        return [this, call = handler.call](Node* sender, ControlEvent event) { call(*this, sender, event); };
    }
    return {};
}

}  // namespace lanehold

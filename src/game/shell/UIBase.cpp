#include "game/shell/UIBase.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelineManager.h"
#include "game/core/Translation.h"
#include "game/core/UISoundEffect.h"
#include "game/shell/Switches.h"
#include "object/StringHelpers.h"

namespace lanehold {
namespace {

/// Done as the library loads, because several screens are read by a reader of their own.
[[maybe_unused]] const bool layoutsAreTranslated = (LayoutReader::setTranslator(localText), true);

}  // namespace

void CallbackForUIEvent::onUIEvent() const {
    if (!isHaveEffect || soundName_.empty()) return;
    logLine("uiEvent:%s", soundName_.c_str());
    UISoundEffect::playEffect(soundName_);
}

void UIBase::playAnimation(const std::string& name) {
    if (animManager_) animManager_->run(name);
}

Action* UIBase::resolveTimelineCallback(const char* name) {
    const std::vector<std::string> pieces = oo::uString::split(name, ":");
    if (pieces.size() != 2 || pieces[0] != "sound") return nullptr;
    const ObjRef<CallbackForUIEvent> callback = addSoundCallback(pieces[1]);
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
    if (!sounds || name.find('#') == std::string_view::npos) return exactHandlers(name, table);

    const std::vector<std::string> pieces = oo::uString::split(name, "#");
    if (pieces.size() != 2) return {};
    LayoutHandler handler = exactHandlers(pieces[0], table);
    if (handler) sounds->addSoundName(pieces[0], pieces[1]);
    return handler;
}

LayoutHandler UIBase::exactHandlers(std::string_view name, std::initializer_list<NamedHandler> table) {
    for (const NamedHandler& handler : table) {
        if (handler.name != name) continue;
        return [this, call = handler.call](Node* sender, ControlEvent event) { call(*this, sender, event); };
    }
    return {};
}

}  // namespace lanehold

#include "engine/input/KeyDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace lanehold {

void KeyDispatcher::addListener(Layer& layer) {
    if (!isListening(&layer)) listeners_.push_back(&layer);
}

void KeyDispatcher::removeListener(const Layer& layer) {
    std::erase(listeners_, &layer);
}

void KeyDispatcher::dispatch(Key key) {
    // A key pressed before a person could have seen what appears, or while it goes, is not meant for it.
    if (!enabled_ || Director::shared().sightGate().holdsAny()) return;
    for (Layer* layer : std::vector<ObjRef<Layer>>(listeners_.begin(), listeners_.end())) {
        if (!isListening(layer)) continue;
        if (key == Key::Back) {
            layer->keyBackClicked();
        } else {
            layer->keyMenuClicked();
        }
    }
}

bool KeyDispatcher::isListening(const Layer* layer) const {
    return std::find(listeners_.begin(), listeners_.end(), layer) != listeners_.end();
}

}  // namespace lanehold

/*
 * Maps the layout's "onCancel" name to the handler that closes the popup.
 */
#include "game/lobby/dormant/AboutGameLayer.h"

namespace lanehold {

LayoutHandler AboutGameLayer::resolveMenuHandler(std::string_view name) {
    return handlers(name, {{"onCancel", &AboutGameLayer::onCancel}});
}

}  // namespace lanehold

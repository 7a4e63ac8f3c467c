/*
 * Shows itself for the opening timeline, whose call to readyGoEnd reports the end to the battle
 * layer, if there is one, and hides it again.
 */
#include "game/hud/InGameReadyGo.h"

#include "engine/base/Log.h"
#include "game/battle/RoadLevelLayer.h"

namespace lanehold {

LayoutHandler InGameReadyGo::resolveTimelineCall(std::string_view name) {
    return exactHandlers(name, {{"readyGoEnd", &InGameReadyGo::readyGoEnd}});
}

void InGameReadyGo::playAnim() {
    setVisible(true);
    playAnimation("show");
}

void InGameReadyGo::readyGoEnd() {
    if (RoadLevelLayer* battle = RoadLevelLayer::shared()) battle->setReadyGoEnd(true);
    setVisible(false);
    logLine("InGameReadyGo::readyGoEnd");
}

}  // namespace lanehold

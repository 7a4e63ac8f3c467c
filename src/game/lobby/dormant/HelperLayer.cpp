/*
 * Scales the loaded overlay horizontally by window width over design width; height stays unscaled.
 */
#include "game/lobby/dormant/HelperLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace lanehold {

void HelperLayer::postLoaded() {
    setScaleX(winSize().width / View::kDefaultDesignSize.width);
}

}  // namespace lanehold

/*
 * Claims a touch by returning true from onTouchBegan. Touch has to be enabled in init, because
 * widgets::takesTouchInside refuses a layer without it.
 */
#include "game/shell/dormant/MaskingLayer.h"

#include "engine/base/Log.h"
#include "game/shell/dormant/Widgets.h"

namespace lanehold {

bool MaskingLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool MaskingLayer::onTouchBegan(const Touch& touch) {
    return widgets::takesTouchInside(*this, touch, "MaskingLayer::onTouchBegan");
}

void MaskingLayer::onExit() {
    logLine("MaskingLayer::onExit");
    Layer::onExit();
}

}  // namespace lanehold

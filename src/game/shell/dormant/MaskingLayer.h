#pragma once

#include "engine/scene/Layer.h"

namespace lanehold {

/// Takes, and keeps from everything below, the touches that begin on it.
class MaskingLayer : public Layer {
public:
    static MaskingLayer* create() { return makeAutoreleased<MaskingLayer>(); }
    bool init() override;

    bool onTouchBegan(const Touch& touch) override;
    void onExit() override;
};

}  // namespace lanehold

#pragma once

#include "engine/scene/Layer.h"
#include "game/core/ResourceManager.h"

namespace lanehold {

/// A play button in the bottom-right corner that leaves the intro. Its pictures come from a manager of its own.
class IntroLayer : public Layer {
public:
    static IntroLayer* create() { return makeAutoreleased<IntroLayer>(); }
    IntroLayer();
    ~IntroLayer() override;
    bool init() override;

    void onEnter() override;

private:
    void onPlay();

    ResourceManager resources_;
};

}  // namespace lanehold

#pragma once

#include "game/hud/dormant/FloatMenuLayer.h"

namespace lanehold {

class LevelScene;
class ResourceManager;

/// A bubble over a free build spot. Tapping it puts it away.
class TrapBuildBubbleLayer : public FloatMenuLayer {
public:
    static TrapBuildBubbleLayer* create() { return makeAutoreleased<TrapBuildBubbleLayer>(); }
    TrapBuildBubbleLayer() : FloatMenuLayer("TrapBuildBubbleLayer") {}

    /// Builds the bubble with its bottom-left corner on the point.
    void initData(Vec2 point, LevelScene* scene, ResourceManager* resources);
    void setPos(Vec2 point) { setPosition(point); }
    void setLevelScene(LevelScene* scene) { scene_ = scene; }

private:
    void onBubble();

    LevelScene* scene_ = nullptr;
};

}  // namespace lanehold

#pragma once

#include "game/hud/dormant/FloatMenuLayer.h"

namespace lanehold {

class LevelScene;
class MenuItem;
class ResourceManager;
class Sprite;

/// A bubble centred over a built trap, with a button to move the trap and one to sell it. Either puts the bubble
/// away.
class TrapSellMoveBubbleLayer : public FloatMenuLayer {
public:
    static TrapSellMoveBubbleLayer* create() { return makeAutoreleased<TrapSellMoveBubbleLayer>(); }
    TrapSellMoveBubbleLayer() : FloatMenuLayer("TrapSellMoveBubbleLayer") {}

    void initData(Vec2 point, LevelScene* scene, ResourceManager* resources);
    void setPos(Vec2 point) { setPosition(point); }
    void setLevelScene(LevelScene* scene) { scene_ = scene; }
    /// Does nothing before `initData`.
    void setMoveItemEnable(bool enabled);

protected:
    bool isInHitArea(Vec2 worldPoint) const override;

private:
    void onSell();
    void onMove();

    LevelScene* scene_ = nullptr;
    Sprite* background_ = nullptr;
    MenuItem* moveItem_ = nullptr;
};

}  // namespace lanehold

#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace lanehold {

class DropOutGoods;

/// Flies collected drops across the screen to their counters, and credits each when it arrives.
class DropOutGoodsLayer : public Layer {
public:
    static DropOutGoodsLayer* create() { return makeAutoreleased<DropOutGoodsLayer>(); }
    /// Null until the first battle starts.
    static DropOutGoodsLayer* shared() { return shared_; }
    DropOutGoodsLayer();
    ~DropOutGoodsLayer() override;

    /// Takes a drop that has left the lane.
    void addItem(DropOutGoods* goods, Vec2 worldPoint);
    /// Shows what was gained. `isCollected` stands for a collection item or a plain item.
    void addDescri(const std::string& text, Vec2 point, bool isCollected);

private:
    void flyTo(DropOutGoods* goods, Vec2 destination, float seconds);
    void callbackRemoveActionWhenDidAction(DropOutGoods* goods);

    static inline DropOutGoodsLayer* shared_ = nullptr;
};

/// Credits picked-up battle resource: the summon bar's flash, the amount itself and the star conditions.
void collectBattleResource(int amount);

}  // namespace lanehold

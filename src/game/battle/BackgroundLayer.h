#pragma once

#include "engine/scene/Node.h"

namespace lanehold {

/// One parallax layer of a battle's scenery: it shows both its ends exactly when the lane shows its own.
class BackgroundLayer : public Node {
public:
    static BackgroundLayer* create() { return makeAutoreleased<BackgroundLayer>(); }

    /// A null node, from a layout that failed to load, leaves the layer empty.
    void setLayerNode(Node* layerNode, Vec2 position, int width) {
        layerWidth_ = static_cast<float>(width);
        if (!layerNode) return;
        layerNode->setPosition(position);
        addChild(layerNode);
    }

    void fitTo(float cameraTravel, float screenWidth) {
        moveScale_ = cameraTravel > 0 ? (layerWidth_ - screenWidth) / cameraTravel : 0;
    }

    void follow(float laneX) { setPositionX(laneX * moveScale_); }

private:
    float layerWidth_ = 0;
    float moveScale_ = 0;
};

}  // namespace lanehold

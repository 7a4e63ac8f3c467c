#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// Parallax pictures behind the scene. The battle draws `RoadSceneLayersConfig` instead.
class LevelSceneBackGroundConfig : public ConfigRecord<LevelSceneBackGroundConfig> {
public:
    /// A picture placed on a layer.
    struct Element {
        std::string imagePath;
        Vec2 position;
    };

    /// One depth of the backdrop, and how it follows the camera.
    struct Layer {
        int index = 0;
        std::string imagePath;
        float horizontalMoveScale = 0;
        float verticalMoveScale = 0;
        float zoomScale = 1;
        Vec2 offset;
        std::vector<Element> elements;
    };

    /// Adjacent rows with one "index" are one layer; each may add an element to it.
    void loadCfg(const CSVTable& table);

    int getBkgLayerNum() const { return static_cast<int>(layers_.size()); }
    const Layer* getLayerCfg(int layer) const;
    void getBkgImagePath(int layer, std::string& out) const;
    float getHorizontalMoveScale(int layer) const;
    float getVerticalMoveScale(int layer) const;
    float getBkgImageZoomScale(int layer) const;
    void getBkgImageOffset(int layer, Vec2& out) const;

private:
    std::vector<Layer> layers_;
};

}  // namespace lanehold

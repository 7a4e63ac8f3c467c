#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ObjRef.h"
#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// The side-scrolling layers of a battle scene, back to front.
class RoadSceneLayersConfig : public ConfigRecord<RoadSceneLayersConfig> {
public:
    /// Width and position are in points.
    struct LayerConfig {
        std::string ccbi;
        int width = 0;
        bool bRoad = false;  ///< This layer is the lane.
        int xPos = 0;
        int yPos = 0;
    };

    std::string layersName;
    std::vector<LayerConfig> layers;
};

/// Every run of rows with one name becomes the set of that name. An empty name ends the table.
void loadRoadSceneLayersConfig(const CSVTable& table, int firstRow,
                               std::map<std::string, ObjRef<RoadSceneLayersConfig>>& registry);

}  // namespace lanehold

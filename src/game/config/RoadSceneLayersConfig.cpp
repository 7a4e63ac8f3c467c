/*
 * Groups adjacent rows with the same name into one layer set and keeps the rows' order within it.
 */
#include "game/config/RoadSceneLayersConfig.h"

#include "game/config/TableRow.h"

namespace lanehold {

void loadRoadSceneLayersConfig(const CSVTable& table, int firstRow,
                               std::map<std::string, ObjRef<RoadSceneLayersConfig>>& registry) {
    RoadSceneLayersConfig* set = nullptr;
    const auto readLayer = [&](const TableRow& cells) {
        const std::string& name = cells.text("layersName");
        if (!set || set->layersName != name) {
            set = RoadSceneLayersConfig::create();
            set->layersName = name;
            // Registered before its layers are read: the registry refers to the same object, so
            // layers added below show up there too. A name that returns after another run replaces
            // the earlier set.
            registry[name] = set;
        }
        RoadSceneLayersConfig::LayerConfig& layer = set->layers.emplace_back();
        cells.read(layer.bRoad, "bRoad");
        cells.read(layer.ccbi, "ccbi");
        cells.read(layer.width, "width");
        cells.read(layer.xPos, "xPos");
        cells.read(layer.yPos, "yPos");
    };
    forEachRowUntilEmpty(table, "layersName", readLayer, firstRow);
}

}  // namespace lanehold

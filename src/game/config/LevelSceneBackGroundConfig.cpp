/*
 * Groups table rows into backdrop layers with their placed pictures, and answers queries about one
 * layer. The queries go through `getLayerCfg`, which checks the position, so an unknown layer
 * leads to a fallback or an untouched argument.
 */
#include "game/config/LevelSceneBackGroundConfig.h"

#include "game/config/Lookup.h"
#include "game/config/TableRow.h"

namespace lanehold {

void LevelSceneBackGroundConfig::loadCfg(const CSVTable& table) {
    forEachRowUntilEmpty(table, "index", [this](const TableRow& cells) {
        // Only the last layer is compared, so the indexes 1, 1, 2, 1 make three layers. A layer's
        // own values come from its first row; later rows of the group can only add elements.
        if (layers_.empty() || layers_.back().index != cells.integer("index")) {
            Layer& layer = layers_.emplace_back();
            cells.read(layer.index, "index");
            cells.read(layer.imagePath, "imagePath");
            cells.read(layer.horizontalMoveScale, "horizontalMoveScale");
            cells.read(layer.verticalMoveScale, "verticalMoveScale");
            cells.read(layer.zoomScale, "zoomScale", 1.0f);
            cells.read(layer.offset, "offset");
        }
        if (cells.has("element.imagePath")) {
            Element& element = layers_.back().elements.emplace_back();
            cells.read(element.imagePath, "element.imagePath");
            cells.read(element.position, "element.position");
        }
    });
}

// The argument is a position counted from 0, not the value of the "index" column. If the table's
// indexes are 10 and 20, position 1 gives the layer with index 20.
const LevelSceneBackGroundConfig::Layer* LevelSceneBackGroundConfig::getLayerCfg(int layer) const {
    return itemAt(layers_, layer);
}

void LevelSceneBackGroundConfig::getBkgImagePath(int layer, std::string& out) const {
    if (const Layer* found = getLayerCfg(layer)) out = found->imagePath;
}

float LevelSceneBackGroundConfig::getHorizontalMoveScale(int layer) const {
    return fieldOr(getLayerCfg(layer), &Layer::horizontalMoveScale);
}

float LevelSceneBackGroundConfig::getVerticalMoveScale(int layer) const {
    return fieldOr(getLayerCfg(layer), &Layer::verticalMoveScale);
}

// An unknown layer answers 1, the factor that leaves a size as it is, where the move scales answer
// 0.
float LevelSceneBackGroundConfig::getBkgImageZoomScale(int layer) const {
    return fieldOr(getLayerCfg(layer), &Layer::zoomScale, 1.0f);
}

// Unlike `getBkgImagePath`, this overwrites `out` with a default offset when the layer is unknown.
void LevelSceneBackGroundConfig::getBkgImageOffset(int layer, Vec2& out) const {
    out = fieldOr(getLayerCfg(layer), &Layer::offset);
}

}  // namespace lanehold

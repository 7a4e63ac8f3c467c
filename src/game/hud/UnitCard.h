#pragma once

#include "engine/base/Geometry.h"

namespace lanehold {

class BitmapLabel;
class Sprite;

/// The two pieces that the cards of the belt and the cells of the selection have in common.
namespace unitCard {

Sprite* createBackground();
/// Reads "1", just inside the card's top-left corner. Null without its font.
BitmapLabel* createLevelLabel(Vec2 topLeft);

}  // namespace unitCard
}  // namespace lanehold

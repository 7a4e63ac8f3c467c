#pragma once

/// What the result and pause screens both tell about the battle.

#include <array>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "game/config/LevelAttributeConfig.h"

namespace lanehold {

class BitmapLabel;
class Node;
class Sprite;

using CollectionIcons = std::array<Sprite*, 6>;

/// The text key of a level's star condition, counted from 0. Empty for an unknown condition.
std::string starDescriptionKey(const LevelAttributeItem& level, int index);
/// The items picked up in this battle, by name, and the picture of an empty place on the icons that are left over.
void showCollectedItems(const CollectionIcons& icons);

}  // namespace lanehold

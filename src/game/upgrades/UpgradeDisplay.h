#pragma once

#include "game/upgrades/UpgradeLine.h"

namespace lanehold {

class Label;
class SkeletonWrapper;

/// How a level's figure comes on: at its full size, or growing from nothing.
enum class FigureEntry { AtOnce, Growing };

/// The figure in its skin, playing its loop, for the caller to place. Null when it has no skeleton.
SkeletonWrapper* createUpgradeFigure(const UpgradeLevel::Figure& figure, FigureEntry entry);

/// Writes a price in gems, in red when the player has fewer. Skips a null label.
void showGemPrice(Label* label, int price);

}  // namespace lanehold

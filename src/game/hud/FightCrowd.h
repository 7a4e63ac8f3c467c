#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace lanehold {

class HaemalStrand;
class HurtNumNode;
class Node;

/// Keeps the lane's small figures readable where a crowd puts many of them on one spot. It changes only how strongly
/// each one is drawn: every unit keeps its bar and every hit its number, shown where and for as long as before.
namespace fightcrowd {

/// How long a figure takes to dim or to come back, so that units that jostle do not make it blink.
inline constexpr float kSettleSeconds = 0.12f;
/// A number that a later number stands on is drawn at this opacity, so that the later one reads.
inline constexpr std::uint8_t kCoveredNumberOpacity = 80;

/// What the glyphs of a label cover on the screen, their rims included; empty when it shows nothing.
Rect inkOf(const Node& label);

/// `backToFront` lists the bars in the order the lane draws their units. A level that stands on, or right beside,
/// the same level of a unit drawn in front of it fades out, so that two or more badges of one level never read as one
/// larger figure ("22", "33"); the front one keeps saying it for the cluster, whose bars still count its units. Each
/// level hidden so stands near one that shows. Levels that differ all show.
void settleLevels(const std::vector<HaemalStrand*>& backToFront, float dt);

/// `oldestFirst` lists the numbers in the air in the order they were shown, which is also the order they are drawn
/// in. A number that a later one stands on dims, so that the later one reads on its own; it comes back once clear.
void settleNumbers(const std::vector<HurtNumNode*>& oldestFirst, float dt);

}  // namespace fightcrowd
}  // namespace lanehold

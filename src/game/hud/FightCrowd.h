#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace lanehold {

class HaemalStrand;
class HurtNumNode;
class Node;

/// Keeps the lane's small figures readable where a crowd puts many of them on one spot. It changes only how strongly
/// each one is drawn: every unit keeps its bar and every hit its number, shown where and for as long as before. It
/// keeps its working lists from frame to frame, so that a fight of a steady size allocates nothing.
class FightCrowd {
public:
    /// How long a figure takes to dim or to come back, so that units that jostle do not make it blink.
    static constexpr float kSettleSeconds = 0.12f;
    /// A number that a later number stands on is drawn at this opacity, so that the later one reads.
    static constexpr std::uint8_t kCoveredNumberOpacity = 80;

    /// What the glyphs of a label cover on the screen, their rims included; empty when it has none.
    static Rect inkOf(const Node& label);

    /// `backToFront` lists the bars in the order the lane draws their units. A level that overlaps, or stands close
    /// beside, the same level of a unit drawn in front of it fades out, so that two or more badges of one level never
    /// read as one larger figure ("22", "33"); the front one keeps saying it for the cluster, whose bars still count
    /// its units. Each level hidden so stands near one that shows. Levels that differ all show.
    void settleLevels(std::span<HaemalStrand* const> backToFront, float dt);

    /// `oldestFirst` lists the numbers in the air in the order they were shown, which is also the order they are
    /// drawn in. A number that a later one stands on dims, so that the later one reads on its own; so does one under a
    /// figure drawn above the lane, such as a pick-up's (`above`, where they cover the screen). It comes back once
    /// clear.
    void settleNumbers(std::span<HurtNumNode* const> oldestFirst, std::span<const Rect> above, float dt);

private:
    struct ShownLevel {
        Rect ink;
        /// Where a level of the same value, side by side with this one, would read as one figure with it.
        Rect beside;
        const std::string* level;
    };
    std::vector<ShownLevel> shownLevels_;
    std::vector<Rect> inks_;
};

}  // namespace lanehold

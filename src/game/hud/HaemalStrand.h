#pragma once

#include "engine/scene/Node.h"

namespace lanehold {

class BitmapLabel;
class ProgressTimer;
class ResourceManager;

/// The health bar above a unit: a frame, a bar that shrinks and the unit's level. Empty until `createProgress`.
class HaemalStrand : public Node {
public:
    static HaemalStrand* create() { return makeAutoreleased<HaemalStrand>(); }

    /// `style` is the unit's career, which picks the frame.
    void createProgress(ResourceManager& resources, bool isPlayerTeam, int style);
    /// A percentage; values outside 0..100 are ignored.
    void setHaemalValue(int percent);
    int getHaemalValue() const { return percent_; }
    void setLv(int level);
    /// Null before `createProgress`.
    BitmapLabel* getLevelLabel() const { return levelLabel_; }

private:
    int percent_ = 100;
    ProgressTimer* bar_ = nullptr;
    BitmapLabel* levelLabel_ = nullptr;
};

}  // namespace lanehold

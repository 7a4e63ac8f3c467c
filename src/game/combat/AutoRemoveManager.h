#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ObjRef.h"

namespace lanehold {

class DropOutGoods;
class HurtNumNode;
class RoadNode;

/// Looks after the lane's short-lived nodes: floating numbers and drops. It outlives every battle and the engine, so
/// `clearAll` must run whenever a lane goes.
class AutoRemoveManager {
public:
    static AutoRemoveManager* shared();

    void addFloatNumNode(HurtNumNode* number);
    void addDropOutGoodsNode(DropOutGoods* goods);
    void clearAll();

    /// Removes finished numbers, ages the drops, and collects those that collect themselves.
    void tick(float now, float dt, RoadNode* road);
    /// Collects the oldest drop under a lane point, and says whether there was one.
    bool isTouchDropOutGoods(Vec2 point, RoadNode* road, float now);

    /// Oldest first.
    const std::vector<ObjRef<HurtNumNode>>& getFloatNums() const { return numbers_; }
    const std::vector<ObjRef<DropOutGoods>>& getDropOutGoods() const { return drops_; }

private:
    std::vector<ObjRef<HurtNumNode>> numbers_;
    std::vector<ObjRef<DropOutGoods>> drops_;
};

}  // namespace lanehold

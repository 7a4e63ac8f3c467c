#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/config/ConfigRecord.h"
#include "game/config/TeamType.h"

namespace lanehold {

class CSVTable;

/// A build spot on the lane.
struct FoundationItem {
    std::string id;
    Vec2 pos;                     ///< In points.
    std::string initialBuilding;  ///< A trap upgrade id; empty for a free spot.
    int buildingLevel = 0;        ///< Counts only on an enemy spot.
    TeamType team = TT_Player;
    float costRatio = 0;
    float buildTimeRatio = 0;
    bool bStronghold = false;
};

/// The build spots of all levels.
class FoundationConfig : public ConfigRecord<FoundationConfig> {
public:
    /// The first row with an id wins.
    void loadCfg(const CSVTable& table);

    /// Appends the spots with these ids, in the order asked.
    void getFoundationData(const std::vector<std::string>& ids, std::vector<FoundationItem>& out) const;
    /// Appends every spot, of whatever level, whose initial building is one of these.
    void getSkillData(const std::vector<std::string>& names, std::vector<FoundationItem>& out) const;

    std::vector<FoundationItem> items;
};

}  // namespace lanehold

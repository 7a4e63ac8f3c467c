#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// A site that a team occupies by walking units into it. Position and ranges are in points.
struct StrongPointAttribute {
    std::string idx;
    std::string avatar;
    Vec2 position;
    float leftRange = 0;
    float rightRange = 0;
    std::vector<std::string> playerAdmitMonsterIDS;  ///< Unit names; "all" admits every unit.
    int playerAdmitNum = 0;
    std::vector<std::string> npcAdmitMonsterIDS;
    int npcAdmitNum = 0;
};

/// The table of the sites that levels place on the lane, by id.
class StrongPointConfig : public ConfigRecord<StrongPointConfig> {
public:
    /// The first row with an id wins.
    void loadCfg(const CSVTable& table);

    const StrongPointAttribute* getStrongPoint(const std::string& idx) const;
    /// Appends every site's avatar file, in the order of their ids.
    void getAllAvatarName(std::vector<std::string>& out) const;

    std::map<std::string, StrongPointAttribute> points;
};

}  // namespace lanehold

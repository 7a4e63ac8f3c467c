#pragma once

#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// The upgrades that the pause and result screens offer.
class PromotionInfoConfig : public ConfigRecord<PromotionInfoConfig> {
public:
    /// One offer, with its goods and the weights of its draw after a win and a loss.
    struct info {
        int id = 0;
        std::string goodsName;
        std::string description;
        std::string type;     ///< "1" for a soldier, "2" for a trap.
        std::string goodsId;  ///< The monster type or the trap upgrade id.
        int successWeight = 0;
        int failWeight = 0;
        int pauseWeight = 0;
        Vec2 offPos;
    };

    void loadCfg(const CSVTable& table);

    std::map<int, info> offers;  ///< Numbered from 1 without gaps.
};

}  // namespace lanehold

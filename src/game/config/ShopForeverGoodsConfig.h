#pragma once

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// The factors of the permanent items that a profile may own.
class ShopForeverGoodsConfig : public ConfigRecord<ShopForeverGoodsConfig> {
public:
    void loadCfg(const CSVTable& table);

    /// The whole part of `diamondMultiple`, but at least 1: the item never costs its owner gems.
    int getDiamondMultiple() const;

    float diamondMultiple = 1;
    float monsterExpMultiple = 1;
    float upgradeCDMultiple = 1;
};

}  // namespace lanehold

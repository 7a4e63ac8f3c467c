#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// Something that a hurt or dying enemy can drop.
struct BattleResourceItem {
    std::string id;
    int resourceValue = 0;
    bool isReduceCD = false;
    std::string bulletName;
    int hurtAppearPosability = 0;
    int escapeAppearPosability = 0;
    int deathAppearPosability = 0;
    int specialDeathPosability = 0;
    std::string imagePath;
    std::string description;
    bool isEmpty = false;  ///< Drawing this item drops nothing.
};

/// The drop table of a level.
class BattleResourcesConfig : public ConfigRecord<BattleResourcesConfig> {
public:
    /// Keeps the rows that have a positive weight.
    void loadItemCfg(const CSVTable& table);

    // Each draws a position in `items`, which means nothing when `isEmpty` comes back true.
    int randomItemForHurt(bool& isEmpty) const;
    int randomItemForDeath(bool& isEmpty) const;
    int randomItemForDeathSpecial(bool& isEmpty) const;

    bool isCanDropOutForHurt() const { return hurtTotal > 0; }
    bool isCanDropOutForDeath() const { return deathTotal > 0; }

    std::vector<BattleResourceItem> items;
    int hurtTotal = 0;
    int escapeTotal = 0;
    int deathTotal = 0;
    int specialDeathTotal = 0;

private:
    int randomItem(int BattleResourceItem::*weight, int total, bool& isEmpty) const;
};

}  // namespace lanehold

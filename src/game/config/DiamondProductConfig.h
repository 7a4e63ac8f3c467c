#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// The gems that a dying enemy may drop.
class DiamondProductConfig : public ConfigRecord<DiamondProductConfig> {
public:
    /// One kind of gem drop: how many gems, and the chance that a death drops it.
    struct DropOutAttribute {
        int index = 0;
        int diamondValue = 0;
        int deathAppearPosability = 0;
        std::string description;
    };

    void loadAttributeCfg(const CSVTable& table);
    void loadCommonCfg(const CSVTable& table);

    /// A position in `items`, drawn by weight. It is 0 even when there are no items: check before using it.
    int randomDropOut() const;
    int getCoolDownTime() const { return coolDownTime; }
    void getImagePath(std::string& out) const { out = imagePath; }

    std::vector<DropOutAttribute> items;
    int weightTotal = 0;
    int coolDownTime = 180;  ///< Wall-clock seconds between two drops.
    float basePosability = 0.5f;
    std::string imagePath;
};

}  // namespace lanehold

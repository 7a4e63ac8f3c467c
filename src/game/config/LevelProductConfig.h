#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// The items of a level, of which only the collection is used.
class LevelProductConfig : public ConfigRecord<LevelProductConfig> {
public:
    /// An item that a level's enemies may drop, with its worth and its chances.
    struct DropOutItem {
        std::string id;
        bool isCollectionItem = false;
        std::string name;
        int goldValue = 0;
        int hurtAppearPosability = 0;
        int escapeAppearPosability = 0;
        int deathAppearPosability = 0;
        std::string imagePath;
        std::string description;
        bool isEmpty = false;
    };

    /// Keeps the rows that have a positive weight.
    void loadItemCfg(const CSVTable& table);

    /// Leaves `imagePath` alone when no collection item has this id.
    void getImagePathForCollect(const std::string& id, std::string& imagePath) const;
    int getCollectionNum() const;

    std::vector<DropOutItem> items;
    int hurtTotal = 0;
    int escapeTotal = 0;
    int deathTotal = 0;
};

}  // namespace lanehold

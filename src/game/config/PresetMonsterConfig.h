#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/config/ConfigRecord.h"
#include "game/config/LevelDifficulty.h"
#include "game/config/TeamType.h"

namespace lanehold {

class CSVTable;

/// A unit that stands on the lane when a level begins. It sleeps unless one of its flags is set.
struct PresetMonsterItemConfig {
    float xPos = 0;  ///< 0 is the level's left born point, 1 its right one.
    float yPos = 0;  ///< A share of the walk band.
    std::string name;
    float dropOutRatio = 0;
    float lv = 0;
    TeamType team = TT_Enemy;
    std::string forceSkin;
    std::string attachEffectName;
    bool isBackWalk = false;
    bool isDefense = false;
};

/// The preset units of one level.
class PresetMonsterConfig : public ConfigRecord<PresetMonsterConfig> {
public:
    static int getKey(int bigLevel, int smallLevel, int difficulty) {
        return levelKey(bigLevel, smallLevel, difficulty);
    }

    std::vector<PresetMonsterItemConfig> items;
};

/// Hands every run of rows of one level to `store`, with the level's key.
void loadAllPresetMonsterConfig(const CSVTable& table, const std::function<void(int, PresetMonsterConfig*)>& store);

}  // namespace lanehold

#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigRecord.h"

namespace lanehold {

class CSVTable;

/// Skeletons for a trap under construction, by its size and direction. The game does not load it.
class TrapBuildAnimationConfig : public ConfigRecord<TrapBuildAnimationConfig> {
public:
    void loadCfg(const CSVTable& table);
    /// Preloads every skeleton.
    void loadAnimation() const;
    /// Copies the skeleton file of the first such row; false when there is none.
    bool getJsonInfo(int gridNum, int direction, std::string& out) const;

private:
    /// The building clip for a building of a width, facing a way.
    struct Animation {
        int gridNum = 0;
        int direction = 0;
        std::string json;
        std::string atlas;
    };

    std::vector<Animation> animations_;
};

}  // namespace lanehold

#pragma once

#include <string>

#include "game/config/ConfigRecord.h"

namespace lanehold {

/// The short animation shown on a unit that is hit or that blocks.
class HitEffectConfig : public ConfigRecord<HitEffectConfig> {
public:
    std::string json;
    std::string atlas;
    std::string hitAnim;
    float hitScale = 1;
    std::string hitPosBindingSkeleton;  ///< A bone of the struck unit.
    std::string blockAnim;
    float blockScale = 1;
    std::string blockPosBindingSkeleton;
};

/// Reads the table `effect` of a Lua file and preloads its skeleton. Null when there is no such table.
HitEffectConfig* loadHitEffectConfig(const std::string& path);

}  // namespace lanehold

#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/config/ConfigRecord.h"

namespace lanehold {

class AttachEffect;
class CSVTable;

/// What a trap, a unit or an item shoots.
class BulletConfig : public ConfigRecord<BulletConfig> {
public:
    std::string name;
    bool bAim = false;    ///< Fired at the nearest enemy rather than `maxDistance` ahead.
    float aimHeight = 0;  ///< Above the centre of the target.
    float speed = 0;
    float angle = 0;
    float size = 0;
    std::string json;
    std::string atlas;
    std::string skin;
    float scale = 1;
    float explodeRange = 0;
    float explodeHitScale = 0;  ///< Factor on the shooter's damage.
    float explodeDelay = 0;
    const AttachEffect* attachEffect = nullptr;
    std::string attachEffectName;
    bool bCross = false;  ///< Flies over the units.
    float maxDistance = 0;
    float topHeight = 0;  ///< Height of the arc's control point, as a share of the distance.
    std::vector<int> ignoreCareer;
    int maxHitNum = 1;  ///< Per explosion.
    int maxBullet = 1;  ///< In flight per trap.
    bool isItemBullet = false;
    int addHealth = 0;
    float hitFlyProbability = 0;
    Vec2 hitFlySpeed;
    int hitFlyType = 0;
    int hitHealth = 0;      ///< Damage of an item's explosion.
    int itemHitHealth = 0;  ///< Base damage of the poison that an item's explosion leaves.
};

/// Leaves `attachEffect` for the manager to link.
BulletConfig* loadBulletConfig(const CSVTable& table, int row);

}  // namespace lanehold

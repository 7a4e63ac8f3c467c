#pragma once

#include "engine/base/Geometry.h"
#include "game/combat/Bullet.h"
#include "game/config/TeamType.h"

namespace lanehold {

class Monster;
class RoadNode;
class Trap;

/// Makes, flies and ends bullets.
class BulletController {
public:
    BulletController() = delete;

    /// A bullet at `source` that is not on the lane yet; null without a row or its skeleton. The curve gives the
    /// direction and the row gives the scale, so those two arguments play no part.
    static Bullet* createBullet(const BulletConfig* config, BulletType type, TeamType team, const Vec2& source,
                                const Vec2& direction, const Vec2& target, float scale);
    /// Starts the bullet's flight animation and hands it to the lane, in the row `heightInBand` pixels up the walk
    /// band.
    static void launch(Bullet* bullet, float heightInBand, RoadNode* road);

    /// True when the bullet is finished and the lane may drop it.
    static bool tickBullet(float now, float dt, Bullet* bullet, RoadNode* road);
    static void explode(float now, RoadNode* road, Bullet* bullet);

    /// The enemy in range that is furthest along its own way, corpses included; null when there is none.
    static Monster* findFrontEnemy(Trap* trap);
    static Monster* findFrontEnemy(Monster* unit);
};

}  // namespace lanehold

#pragma once

#include "engine/base/Geometry.h"

namespace lanehold {

class DropOutGoods;
class Monster;
class BattleResourcesConfig;
class DiamondProductConfig;
class LevelProductConfig;

/// Rolls and builds what hurt and killed enemies leave behind. Points are in world space.
class DropOutGoodsController {
public:
    DropOutGoodsController() = delete;

    /// Call it after the damage was dealt: a living unit rolls hurt drops, a dead one death drops and the slot machine.
    /// With `noScore` the damage does not feed the battle's hurt score.
    static void dropOutGoods(Monster* unit, int damage, bool noScore);

    static void hurtDropOutGoods(Vec2 point);
    /// Gems take the place of battle resource whenever their cooldown is over.
    static void deathDropOutGoods(Vec2 point, float ratio);
    /// May open the slot machine, which pauses the battle.
    static void boxDropOutGoods(Vec2 point);

    /// The drop of one table row; null when the table has no such row.
    static DropOutGoods* createDropOutGoods(int rowIndex, const BattleResourcesConfig& table);
    static DropOutGoods* createDropOutGoods(int rowIndex, const DiamondProductConfig& table, float multiple);
    static DropOutGoods* createDropOutGoods(int rowIndex, const LevelProductConfig& table);

    /// Puts the drop on the lane and pops it. `index` fans out the drops of one roll.
    static void dropOutGoodsAnim(DropOutGoods* goods, Vec2 point, int index);
};

}  // namespace lanehold

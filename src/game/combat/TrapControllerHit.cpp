// What a trap's hit does to one unit.

#include <algorithm>
#include <string>

#include "game/combat/DamageRules.h"
#include "game/combat/DropOutGoodsController.h"
#include "game/combat/HitEffectController.h"
#include "game/combat/SpecialEffect.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapController.h"
#include "game/config/BulletConfig.h"
#include "game/config/MonsterConfig.h"
#include "game/config/Tile.h"
#include "game/config/TrapConfig.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterController.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold {
namespace {

/// Negative for a trap that heals. `explosion` is the bullet that explodes, or null.
int rollDamage(const Trap* trap, const Monster* unit, const BulletConfig* explosion) {
    // Resistance, looked up by the trap's type, is applied to the attack roll first. An explosion
    // then scales that adjusted figure, not the raw roll.
    const int damage = scaleDamage(rollAttack(trap), unit->getResistance(trap->getConfig()->trapType));
    return explosion ? scaleDamage(damage, explosion->explodeHitScale) : damage;
}

// Call this only after the new health is set, because the death checks read the unit's present
// state. `lost` is the health that really went and feeds the star record; `damage` is the full
// roll and feeds the drops and the career total.
void bookHitOnEnemy(const Trap* trap, Monster* unit, int damage, int lost) {
    StarEvaluationDataController* stars = StarEvaluationDataController::shared();
    PlayerBattleData* player = BattleLevelDataManager::shared()->getPlayerBattleData();
    const std::string& name = unit->getLevelNpcConfig()->name;

    if (unit->isDead()) MonsterController::countKill(unit);
    stars->addHurtEnemy(name, trap->getUpgradeID(), "", lost, false);
    // A unit with its resurrection set gets no kill entry in the star record or the career total,
    // although its hurt is still booked.
    if (unit->isDead() && !unit->getResurrection()) {
        stars->addKillEnemy(name, trap->getUpgradeID(), "", false);
        player->addKillCarrer(unit->getCarrer());
    }
    DropOutGoodsController::dropOutGoods(unit, damage, false);
    player->addHurtCarrer(unit->getCarrer(), damage);
}

void changeHealth(const Trap* trap, Monster* unit, int damage) {
    const int before = unit->getHealth();
    // Healing arrives as negative damage, so the subtraction raises health and the minimum caps
    // it. With 90 of 100 health and a damage of -25, the sum is 115, 100 is stored and `lost` is
    // -10.
    unit->setHealth(std::min(before - damage, unit->getMaxHealth()));
    const int lost = before - unit->getHealth();
    if (lost == 0) return;
    // The number shown is the whole healing roll, 25 in that example, not the 10 points that
    // fitted.
    if (lost < 0) return showFloatNum(unit, -damage, FNT_Heal);

    showFloatNum(unit, damage, FNT_Damage);
    if (unit->getTeamID() != TT_Player) {
        bookHitOnEnemy(trap, unit, damage, lost);
    } else if (unit->isDead() && !unit->getResurrection()) {
        MonsterController::countKill(unit);
    }
}

/// Unlike a unit's, a trap's knock-back is certain and is not turned to suit the victim's side.
void knockBack(const TrapConfig& config, Monster* unit, float now) {
    const auto& hitEffect = config.hitInfo.hitEffect;
    Vec2 velocity = hitEffect.flySpeed * kTile;
    velocity.x = velocity.x * unit->getConfig()->hitFlySpeedScale * unit->getLevelNpcConfig()->hitFlySpeedScale;

    // Tested after the scaling, so a purely sideways push that either scale reduces to zero ends
    // here too, and the unit flinches if it can.
    if (velocity == Vec2{}) {
        if (isCanFlinch(unit)) throwMonster(now, unit, FT_FlyStand, {});
    } else {
        const bool isTrapFall = hitEffect.falldownType != FT_BombFalldown;
        throwMonster(now, unit, isTrapFall ? hitEffect.falldownType : FT_None, velocity);
    }
}

}  // namespace

bool TrapController::applyHitEffect(Trap* trap, Monster* unit, const BulletConfig* bullet, bool explosion, float now,
                                    bool& hit) {
    const TrapConfig& config = *trap->getConfig();
    hit = false;
    // The two refusals differ for a bullet. A unit that cannot be hit at all gives true with `hit`
    // false, so the bullet does not fly on; one that ignores this trap type gives false.
    if (!isCanHitMonster(unit)) return true;
    if (!isCanHit(config.trapType, unit) || unit->isIgnoreTrapType(config.trapType)) return false;

    hit = true;
    // A shield stops the damage and the knock-back, but not the status effect.
    if (!isUseShield(config.trapType, unit)) {
        // Only an explosion hands the bullet over, so a direct bullet hit keeps its unscaled
        // damage.
        const int damage = rollDamage(trap, unit, explosion ? bullet : nullptr);
        HitEffectController::TrapHitMonster(trap, unit);
        changeHealth(trap, unit, damage);
        knockBack(config, unit, now);
    }
    // The bullet's own status effect takes the place of the trap's; the two are not combined.
    attachTrapEffect(now, trap, unit, bullet && bullet->attachEffect ? bullet->attachEffect : config.attachEffect);
    return true;
}

}  // namespace lanehold

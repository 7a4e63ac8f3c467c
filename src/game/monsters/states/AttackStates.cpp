/*
 * Runs a unit's attack from the approach to the recovery. WalkToNpc closes in, BeforeAttack waits
 * out the wind-up, and AfterAttack deals its damage or shot once on entry, then spends its ticks
 * on the lunge and the recovery; WaitAttack fills the time until the next attack. Each tick
 * answers the next state, or Stay to keep the current one. Blows and shots pick their target
 * afresh on entry, so the enemy that started the wind-up need not be the one hit.
 */
#include "game/monsters/states/AttackStates.h"

#include <algorithm>

#include "game/combat/BulletController.h"
#include "game/combat/DamageRules.h"
#include "game/combat/SpecialEffect.h"
#include "game/combat/Trap.h"
#include "game/config/BulletConfig.h"
#include "game/monsters/TargetQueries.h"
#include "game/profile/BattleLevelDataManager.h"

namespace lanehold::MonsterFSM {
namespace {

/// A blow also takes an enemy that stands level with the attacker, or this little behind it.
constexpr float kBlowBackswing = 2;
constexpr float kStrongholdAimHeight = 128;
constexpr float kAimedBulletScale = 0.5f;
/// The lunge ends this far short of the born points.
constexpr float kLungeMargin = 64;

}  // namespace

void WalkToNpc::onEnter(float /*now*/) {
    play(AnimType::Run);
}

MonsterState WalkToNpc::onTick(float now, float dt) {
    if (chooseSkill(now)) return MonsterState::CastStart;

    const float toStronghold = distanceToStronghold();
    const Sighting enemy = findEnemyAhead(unit(), row().viewDistance);
    const bool hasTarget = enemy.found() || toStronghold < attackReach();
    if (!hasTarget || isFrozen()) return MonsterState::Walk;

    // Without an enemy the sighting's distance is 0. This line is then reached only with the
    // stronghold in attack reach, so the minimum still leads to the attack.
    const float distance = std::min(enemy.distance, toStronghold);
    if (distance < attackReach()) return attackOrWait(now);
    if (distance > viewReach()) return MonsterState::Idle;
    run(dt);
    return MonsterState::Stay;
}

void WaitAttack::onEnter(float /*now*/) {
    play(AnimType::Stand);
}

MonsterState WaitAttack::onTick(float now, float /*dt*/) {
    if (chooseSkill(now)) return MonsterState::CastStart;
    return isAttackReady(now) ? MonsterState::Idle : MonsterState::Stay;
}

void BeforeAttack::onEnter(float now) {
    end_.start(now, row().timeBeforeAttack);
    play(AnimType::Attack);
}

MonsterState BeforeAttack::onTick(float now, float /*dt*/) {
    return end_.isOver(now) ? MonsterState::AfterAttack : MonsterState::Stay;
}

void AfterAttack::onEnter(float now) {
    // Has to be cleared before the strike below, which may set it again; otherwise a blow that
    // missed could lunge on the strength of an earlier one.
    landed_ = false;
    end_.start(now, row().timeAfterAttack);
    lunge_ = planLunge(now);
    // The cooldown is counted from the end of the recovery: a recovery of 0.5 and a cooldown of 1
    // make the unit wait 1.5 from the blow.
    unit().setTimeToEndAttackCooldown(now + row().timeAfterAttack + row().attackCooldown);

    // A row with a bullet only shoots, even if it is also marked to hit all.
    if (row().bullet) {
        shoot();
    } else if (row().bHitAll) {
        strikeArea(now);
    } else {
        strikeNearest(now);
    }
}

MonsterState AfterAttack::onTick(float now, float dt) {
    if (end_.isOver(now)) return unit().getIsStay() ? MonsterState::StayDefense : MonsterState::Idle;
    // A shot, a hit on the stronghold or a hit on an obstacle leaves landed_ false, so none of
    // them moves the unit. The recovery test above comes first and cuts off a lunge planned to
    // last longer.
    if (landed_ && lunge_.startTime < now && now < lunge_.endTime) stepLunge(dt);
    return MonsterState::Stay;
}

AfterAttack::Lunge AfterAttack::planLunge(float now) const {
    const float start = now + row().attackMoveStart;
    const float end = now + row().attackMoveEnd;
    // An equal start and end must be caught here, since the speed divides by their difference.
    // Moving 60 pixels from 0.1 to 0.3 gives a speed of 300.
    if (row().attackMovePixel == 0 || !row().bAttackMove || start == end) return {};
    return {start, end, static_cast<float>(row().attackMovePixel) / (end - start)};
}

void AfterAttack::stepLunge(float dt) const {
    const auto& level = *BattleLevelDataManager::shared()->getLevelAttribute();
    const float target = x() + lunge_.speed * dt * facing();
    // Only the end of the lane that the unit faces limits the step.
    unit().setPositionX(facing() > 0 ? std::min(target, level.rightBornPoint - kLungeMargin)
                                     : std::max(target, level.leftBornPoint + kLungeMargin));
}

void AfterAttack::shoot() const {
    Vec2 muzzle;
    Vec2 boneDirection;
    // Without a bone point there is no place to fire from, and the attack passes without a shot
    // although its cooldown is already set.
    if (!unit().getBonePoint("bullet", muzzle, boneDirection)) return;
    muzzle += unit().getPosition();

    const BulletConfig& bullet = *row().bullet;
    const auto fire = [&](Vec2 direction, Vec2 target, float scale) {
        unit().launchBullet(static_cast<MonsterBullet*>(
            BulletController::createBullet(&bullet, BT_Monster, unit().getTeamID(), muzzle, direction, target, scale)));
    };
    if (!bullet.bAim) {
        const Vec2 direction = Vec2{facing(), 0}.rotated(toRadians(bullet.angle));
        // An unaimed bullet still needs a target point: the spot its full range away along the
        // firing direction.
        fire(direction, muzzle + direction * bullet.maxDistance * kTile, unit().getScale());
    } else if (const std::optional<Vec2> target = findAimPoint()) {
        fire((*target - muzzle).normalized(), *target, kAimedBulletScale);
    }
}

std::optional<Vec2> AfterAttack::findAimPoint() const {
    const BulletConfig& bullet = *row().bullet;
    const Vec2 lift{0, bullet.aimHeight * kTile};
    if (const Monster* enemy = BulletController::findFrontEnemy(&unit())) {
        const Rect box = enemy->getCollisionRect();
        // The collision box is relative to the enemy's position. A crossing bullet aims at the
        // box's lower edge, others at its centre.
        return enemy->getPosition() + Vec2{box.center().x, bullet.bCross ? box.minY() : box.center().y} + lift;
    }
    const Trap* stronghold = lane().getEnemyStronghold();
    // The distance has no sign here, so a stronghold just behind the unit counts as well.
    if (stronghold && wholeDistance(stronghold->getPositionX(), x()) < row().realAttackDistance * kTile) {
        return stronghold->getPosition() + Vec2{0, kStrongholdAimHeight} + lift;
    }
    return std::nullopt;
}

float AfterAttack::blowStart() const {
    return x() - kBlowBackswing * static_cast<float>(teamDirection());
}

void AfterAttack::strikeNearest(float now) {
    const float toStronghold = distanceToStronghold();
    Sighting nearest;
    nearest.id =
        getMinDistMonster(&lane(), x(), blowStart(), blowEnd(), &nearest.distance, getEnemyTeam(unit().getTeamID()));
    // The searched stretch is rounded up: with a reach of 90.5 it runs to 91 pixels, and an enemy
    // at 91 is dropped here while one at 90.9 counts as 90 and stays.
    if (!isInBlowReach(nearest.distance)) nearest = {};

    // At equal distance the stronghold is hit instead of the enemy. A nearer enemy that cannot be
    // hit still uses up the blow, and the stronghold is spared.
    if (nearest.isCloserThan(toStronghold)) {
        Monster* enemy = lane().findMonster(nearest.id);
        if (enemy && isCanHitMonster(enemy)) strike(*enemy, now);
    } else if (toStronghold < attackReach()) {
        hitTrap(lane().getEnemyStronghold(), &unit(), now);
    }
}

void AfterAttack::strikeArea(float now) {
    const float reach = row().realAttackDistance * kTile;
    int struck = 0;
    // The enemies are collected first because a strike can kill or throw them, which must not
    // happen during a walk over the grid.
    for (Monster* enemy : lane().collectEnemies(blowStart(), blowEnd())) {
        if (struck >= row().maxHitNum) break;
        const float distance = wholeDistance(enemy->getPositionX(), x());
        if (!isInBlowReach(distance) || distance >= reach || !isCanHitMonster(enemy)) continue;
        strike(*enemy, now);
        // Only enemies really struck count towards the limit; those skipped above do not. The
        // stronghold below is hit in addition and outside the limit.
        ++struck;
    }
    if (distanceToStronghold() < reach) hitTrap(lane().getEnemyStronghold(), &unit(), now);
}

void AfterAttack::strike(Monster& enemy, float now) {
    if (enemy.getCarrer() != kObstacleCareer) landed_ = true;
    hitTargetHealth(&enemy, &unit(), 1);
    applySpecialEffect(now, &enemy, &unit(), row().attachEffect);
    // The resistance is a factor on the chance, so a smaller value protects better: 0.5 * 0.4
    // leaves 0.2.
    const float flyChance = row().hitFlyProbability * enemy.getResistance(unit().getCarrer());
    hitMonsterFly(now, &enemy, &unit(), flyChance, row().hitFlySpeed, row().hitFlyType);
}

}  // namespace lanehold::MonsterFSM

/*
 * Builds bullets from their config rows and drives each through a small state machine, one tick at
 * a time. A flying bullet moves along its curve, then is tested for leaving the lane, for the
 * stronghold and for units. A hit or a landing either plays a last animation or leads to an
 * explosion, and the end of that animation finishes the bullet. Shooters are looked up by id at
 * the moment of impact, so every effect must cope with one that is gone. The front-enemy searches
 * share one finder that compares units by their walking direction.
 */
#include "game/combat/BulletController.h"

#include <string>

#include "engine/base/Log.h"
#include "game/battle/RoadNode.h"
#include "game/combat/DamageRules.h"
#include "game/combat/SpecialEffect.h"
#include "game/combat/SpecialItemController.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapController.h"
#include "game/config/BulletConfig.h"
#include "game/config/MonsterConfig.h"
#include "game/config/Tile.h"
#include "game/config/TrapConfig.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Utility.h"
#include "game/monsters/Monster.h"
#include "game/monsters/TargetQueries.h"

namespace lanehold {
namespace {

/// The art of a bullet points up.
constexpr float kArtAngle = 90;
// Ranges up to this value count as no explosion at all, which avoids comparing a float with zero.
constexpr float kLeastExplodeRange = 0.001f;

Bullet* createOfType(BulletType type) {
    if (type == BT_Trap) return TrapBullet::create();
    if (type == BT_Item) return ItemBullet::create();
    return MonsterBullet::create();
}

bool isExplosive(const Bullet* bullet) {
    return bullet->getConfig()->explodeRange > kLeastExplodeRange;
}

/// The shooter of a trap's bullet. Null when it has left the lane, and for any other kind of bullet.
Trap* shootingTrap(const Bullet* bullet, const RoadNode* road) {
    return bullet->getType() == BT_Trap ? road->findTrap(static_cast<const TrapBullet*>(bullet)->getTrapID()) : nullptr;
}

Monster* shootingUnit(const Bullet* bullet, const RoadNode* road) {
    if (bullet->getType() != BT_Monster) return nullptr;
    return road->findMonster(static_cast<const MonsterBullet*>(bullet)->getMonsterID());
}

/// The state comes first: an animation that the skeleton lacks finishes the bullet inside the call.
void playEnding(Bullet* bullet, BulletState state, const std::string& animation) {
    bullet->setState(state);
    BulletAnimCallback* callback = BulletAnimCallback::create();
    callback->setBullet(bullet);
    bullet->getSkeleton()->playAnimation(animation, false, 0, callback);
}

/// False when the curve has no length along the measured axis or the bullet no speed: it is then put on its target.
bool advance(Bullet* bullet, float dt) {
    const Vec2 source = bullet->getSource();
    const Vec2 target = bullet->getTarget();
    const float distance =
        bullet->getType() == BT_Item ? wholeDistance(source.y, target.y) : wholeDistance(source.x, target.x);
    const bool canFly = distance > 0 && bullet->getSpeed() > 0;
    // The fraction grows by dt over the whole flight time. With a distance of 400 and a speed of
    // 200 the flight takes 2 seconds, so a dt of 0.1 adds 0.05.
    bullet->setFlyPercent(canFly ? bullet->getFlyPercent() + dt / (distance / bullet->getSpeed()) : 1);

    const Vec2 next = bullet->getBezierPoint(bullet->getFlyPercent());
    const Vec2 step = next - bullet->getPosition();
    bullet->setPosition(next);
    // A step straight up has an angle of 90 and gives rotation 0; a step to the right gives 90. A
    // zero step has no direction, so the old rotation stays.
    if (step != Vec2{}) bullet->setRotation(kArtAngle - toDegrees(step.angle()));
    return canFly;
}

bool hasLeft(const Bullet* bullet, const RoadNode* road) {
    const BulletConfig& row = *bullet->getConfig();
    // A bullet that crosses over the units comes down in its own row of the band.
    const Rect band = road->getBulletRange().movedBy({0, row.bCross ? bullet->getRandomHeightPixel() : 0});
    // The distance limit is in tiles and is measured along x from the source, not along the curve.
    return !band.contains(bullet->getPosition()) ||
           wholeDistance(bullet->getPositionX(), bullet->getSource().x) > row.maxDistance * kTile;
}

void land(Bullet* bullet, float now) {
    bullet->setRotation(0);
    // A bullet without an explosion is over once its miss animation ends. An explosive one lies
    // still until tickBullet sees that its delay has passed.
    if (!isExplosive(bullet)) return playEnding(bullet, BS_Ending, "miss");
    bullet->setState(BS_Stopped);
    bullet->setTimeToNextState(now + bullet->getConfig()->explodeDelay);
    bullet->getSkeleton()->playAnimation("stop", true, 0);
}

/// Whether the shot took effect.
bool woundByUnit(const Bullet* bullet, Monster* shooter, Monster* victim, float scale, float now) {
    // A shooter that has left the lane wounds nobody, and neither does a shot at a unit whose
    // state protects it.
    if (!shooter || !isCanHitMonster(victim)) return false;
    const MonsterConfig& row = *shooter->getConfig();
    hitTargetHealth(victim, shooter, scale);
    applySpecialEffect(now, victim, shooter, bullet->getConfig()->attachEffect);
    // The wound may already have killed the victim. The throw and the flinch both turn dead units
    // away, so the call needs no check here.
    hitMonsterFly(now, victim, shooter, row.hitFlyProbability, row.hitFlySpeed, row.hitFlyType);
    return true;
}

/// Only a unit's bullet stops at the other side's stronghold.
bool hitStronghold(const Bullet* bullet, const RoadNode* road, float now) {
    Trap* stronghold = road->getStronghold(getEnemyTeam(bullet->getTeam()));
    if (bullet->getType() != BT_Monster || !stronghold) return false;
    const auto forward = static_cast<float>(getTeamDirection(bullet->getTeam()));
    // Multiplying by the team's direction makes a positive result mean past the stronghold for
    // both sides. With direction 1, a bullet at 510 has passed a stronghold at 500; with -1, one
    // at 490 has.
    if ((bullet->getPositionX() - stronghold->getPositionX()) * forward <= 0) return false;
    if (Monster* shooter = shootingUnit(bullet, road)) hitTrap(stronghold, shooter, now);
    // The bullet is stopped even when its shooter is gone; only the damage is lost.
    return true;
}

bool touches(const Bullet* bullet, const Monster* unit) {
    // Only the bullet's position has to lie in the unit's collision box, which is stored relative
    // to the unit.
    return unit->getCollisionRect().movedBy(unit->getPosition()).contains(bullet->getPosition()) && !unit->isDead() &&
           !isInArray(bullet->getConfig()->ignoreCareer, unit->getCarrer());
}

/// Whether the bullet is spent. An item's missile is, but acts only through its explosion.
bool strike(const Bullet* bullet, Monster* unit, const RoadNode* road, float now) {
    if (bullet->getType() != BT_Trap) {
        woundByUnit(bullet, shootingUnit(bullet, road), unit, 1, now);
        // The outcome of the wound is ignored on purpose of the rule above: touching a unit ends
        // the flight even if it can't be hurt just now.
        return true;
    }
    Trap* trap = shootingTrap(bullet, road);
    bool hit = false;
    // With its trap gone the bullet is not spent and flies on. Otherwise the trap's own hit rules
    // decide whether it stops.
    return trap && TrapController::applyHitEffect(trap, unit, trap->getConfig()->hitInfo.bulletConfig, false, now, hit);
}

bool hitUnit(const Bullet* bullet, const RoadNode* road, float now) {
    // A crossing bullet passes over all units and can reach them only through its explosion.
    if (bullet->getConfig()->bCross) return false;
    bool spent = false;
    road->forEachMonster(getEnemyTeam(bullet->getTeam()), [&](Monster* unit) {
        // The visit can't be broken off, so the flag keeps the bullet from striking a second unit
        // in the same tick.
        if (!spent && touches(bullet, unit)) spent = strike(bullet, unit, road, now);
    });
    return spent;
}

void fly(float now, float dt, Bullet* bullet, RoadNode* road) {
    const bool underWay = advance(bullet, dt);
    // A bullet that could not fly sits on its target and skips this test, so it can still hit what
    // stands there before it lands.
    if (underWay && hasLeft(bullet, road)) return land(bullet, now);

    if (hitStronghold(bullet, road, now) || hitUnit(bullet, road, now)) {
        playEnding(bullet, BS_Ending, "hit");
        // The explosion comes after the hit animation is started, and ends by replacing both state
        // and animation with its own.
        if (isExplosive(bullet)) BulletController::explode(now, road, bullet);
    } else if (!underWay) {
        land(bullet, now);
    }
}

/// Offers `act` the team's units within the explosion, in id order, until it has accepted as many as the row allows.
template <class Act>
void forEachInBlast(const Bullet* bullet, const RoadNode* road, TeamType team, Act act) {
    const BulletConfig& row = *bullet->getConfig();
    int reached = 0;
    road->forEachMonster(team, [&](Monster* unit) {
        // Only x counts, so height plays no part, and a unit exactly at the edge is out of range.
        const bool inRange = wholeDistance(unit->getPositionX(), bullet->getPositionX()) < row.explodeRange * kTile;
        // A unit that `act` refuses takes no place. With a limit of 2, one refusal and two
        // acceptances still reach two units.
        if (reached < row.maxHitNum && inRange && act(unit)) ++reached;
    });
}

void explodeTrapBullet(const Bullet* bullet, const RoadNode* road, float now) {
    Trap* trap = shootingTrap(bullet, road);
    // The hit values belong to the trap, so without it the explosion is only an animation.
    if (!trap) return;
    forEachInBlast(bullet, road, getEnemyTeam(bullet->getTeam()), [&](Monster* unit) {
        bool hit = false;
        TrapController::applyHitEffect(trap, unit, bullet->getConfig(), true, now, hit);
        // The units counted are those really hit, whatever the call returns about the bullet being
        // spent.
        return hit;
    });
}

void explodeUnitBullet(const Bullet* bullet, const RoadNode* road, float now) {
    const BulletConfig& row = *bullet->getConfig();
    Monster* shooter = shootingUnit(bullet, road);
    forEachInBlast(bullet, road, getEnemyTeam(bullet->getTeam()),
                   [&](Monster* unit) { return woundByUnit(bullet, shooter, unit, row.explodeHitScale, now); });
    // The shooter's health changes once per explosion, however many units were reached. Both this
    // call and the wounds accept a null shooter.
    changeMonsterSelfHealth(now, shooter, row.addHealth);
}

void explodeMissile(const ItemBullet* missile, const RoadNode* road, float now) {
    const BulletConfig& row = *missile->getConfig();
    forEachInBlast(missile, road, getEnemyTeam(missile->getTeam()), [&](Monster* unit) {
        // Obstacles are passed over without using up a place in the limit.
        if (unit->getCarrer() == kObstacleCareer) return false;
        SpecialItemController::applyEffect(now, unit, row.attachEffect, missile->getItemID(), row.itemHitHealth);
        SpecialItemController::hitNPCFly(unit, now, row.hitFlyProbability, row.hitFlySpeed, FT_BombFalldown,
                                         row.hitHealth);
        SpecialItemController::bombNPC(unit, now, row.hitHealth);
        return true;
    });
    // Healing makes its own pass with its own count. A limit of 3 can thus hit three enemies and
    // also heal three units of the missile's side.
    if (row.addHealth <= 0) return;
    forEachInBlast(missile, road, missile->getTeam(), [&](Monster* unit) {
        SpecialItemController::cureMonster(unit, now, row.addHealth);
        return true;
    });
}

/// Keeps the last unit offered that is further along its own way than every earlier one walking that way.
class FrontFinder {
public:
    void offer(Monster* unit) {
        const bool walksRight = unit->getDirection() > 0;
        const float x = unit->getPositionX();
        // Each walking direction has its own record, and a tie keeps the earlier unit. If a
        // left-walker at 500 is offered first, then right-walkers at 300 and 100, the one at 300
        // stays in front.
        if (walksRight ? x <= rightmost_ : x >= leftmost_) return;
        (walksRight ? rightmost_ : leftmost_) = x;
        front_ = unit;
    }

    Monster* front() const { return front_; }

private:
    // It must lie beyond any lane position, or the first unit offered for a direction would not
    // beat the starting record.
    static constexpr float kFarAway = 999999;

    float rightmost_ = -kFarAway;
    float leftmost_ = kFarAway;
    Monster* front_ = nullptr;
};

}  // namespace

Bullet* BulletController::createBullet(const BulletConfig* config, BulletType type, TeamType team, const Vec2& source,
                                       const Vec2& /*direction*/, const Vec2& target, float /*scale*/) {
    if (!config) return nullptr;
    SkeletonData* data = ResourceManager::shared()->getSkeletonData(config->json, true);
    if (!data) {
        logLine("can't found skeleton file %s:", config->json.c_str());
        return nullptr;
    }
    SkeletonWrapper* skeleton = SkeletonWrapper::createWithFile(data);
    if (!config->skin.empty()) skeleton->setSkin(config->skin);
    skeleton->setScale(config->scale);
    // Resetting the slots after the skin is chosen makes them show that skin's attachments.
    skeleton->setSlotsToSetupPose();

    Bullet* bullet = createOfType(type);
    bullet->setConfig(config);
    bullet->setTeam(team);
    bullet->setPosition(source);
    bullet->setSpeed(config->speed * kTile);
    // The curve rises to half of this lift. With a distance of 400 and a topHeight of 0.5 the
    // control point is 200 above the midpoint and the bullet passes 100 above it. Equal x values
    // give no lift, hence a straight fall.
    const Vec2 lift{0, wholeDistance(source.x, target.x) * config->topHeight};
    bullet->setBezierPoint(source, (source + target) / 2 + lift, target);
    bullet->setSkeleton(skeleton);
    return bullet;
}

void BulletController::launch(Bullet* bullet, float heightInBand, RoadNode* road) {
    bullet->getSkeleton()->playAnimation("normal", true, 0);
    bullet->setRandomHeightPixel(heightInBand);
    // The height is set before the lane gets the bullet, because the leaving test of a crossing
    // bullet depends on it.
    road->addBullet(bullet);
}

bool BulletController::tickBullet(float now, float dt, Bullet* bullet, RoadNode* road) {
    switch (bullet->getState()) {
        case BS_Flying: fly(now, dt, bullet, road); break;
        case BS_Stopped:
            // The comparison is strict, so even a delay of 0 waits for a later clock value than
            // that of the landing.
            if (bullet->getTimeToNextState() < now) explode(now, road, bullet);
            break;
        case BS_Ending:
        // Nothing moves these two states on from here; they wait for the animation callback to set
        // the finished state.
        case BS_Exploding: break;
        case BS_Finished: return true;
    }
    return false;
}

void BulletController::explode(float now, RoadNode* road, Bullet* bullet) {
    switch (bullet->getType()) {
        case BT_Trap: explodeTrapBullet(bullet, road, now); break;
        case BT_Monster: explodeUnitBullet(bullet, road, now); break;
        case BT_Item: explodeMissile(static_cast<ItemBullet*>(bullet), road, now); break;
    }
    // The effects above run while the bullet is in its old state. Entering this one is what stops
    // a lying bullet from exploding again on the next tick.
    playEnding(bullet, BS_Exploding, "explode");
}

Monster* BulletController::findFrontEnemy(Trap* trap) {
    FrontFinder finder;
    trap->getContainer().forEachEnemy([&](Monster* enemy) {
        if (trap->isInActiveWindow(enemy)) finder.offer(enemy);
    });
    return finder.front();
}

Monster* BulletController::findFrontEnemy(Monster* unit) {
    const float x = unit->getPositionX();
    // The sign follows the walking direction, so for a unit facing left the far end of the search
    // lies at a smaller x.
    const float reach = static_cast<float>(unit->getDirection()) * unit->getConfig()->realAttackDistance * kTile;
    FrontFinder finder;
    unit->getContainer()->forEachEnemy(x, x + reach, [&](Monster* enemy) { finder.offer(enemy); });
    return finder.front();
}

}  // namespace lanehold

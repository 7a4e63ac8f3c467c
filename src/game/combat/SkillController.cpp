/*
 * Carries out a skill in two steps on one slot of the caster. `addSkillTarget` finds out the kind
 * of the slot's config and fills the skill's target list; `useSkillDelay` later walks that list
 * and has `actOn` do the work on each target. The list is what links the steps, so a skill that
 * acts through it does nothing if nobody was chosen. A big hit differs: its listed enemy only
 * starts the cast, and the victims are collected afresh when the blow lands. The start velocity of
 * a lob is worked out here too.
 */
#include "game/combat/SkillController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/combat/BulletController.h"
#include "game/combat/DamageRules.h"
#include "game/combat/SpecialEffect.h"
#include "game/config/BulletConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/SkillConfig.h"
#include "game/config/Tile.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Utility.h"
#include "game/monsters/Monster.h"
#include "game/monsters/TargetQueries.h"

namespace lanehold {
namespace {

/// The x that lies so many tiles in front of the caster.
float xAhead(const Monster* caster, float tiles) {
    return caster->getPositionX() + static_cast<float>(caster->getDirection()) * tiles * kTile;
}

float distanceBetween(const Monster* one, const Monster* other) {
    return wholeDistance(one->getPositionX(), other->getPositionX());
}

// Lists either each wounded teammate within reach or the single one that `getMinHealthMonster`
// names. In the first case the limit is exclusive: a mate whose distance equals `heal.distance`
// tiles is left out.
void chooseWounded(Monster* caster, Skill& skill, const SkillAddHealthConfig& heal) {
    const MonsterContainer* lane = caster->getContainer();
    const float x = caster->getPositionX();
    const float reach = xAhead(caster, heal.distance);
    if (heal.bForAll) {
        lane->forEachTeammate(x, reach, [&](Monster* mate) {
            const bool inReach = distanceBetween(mate, caster) < heal.distance * kTile;
            if (inReach && mate->isWounded()) skill.addTarget(mate->getID());
        });
    } else if (const Monster* weakest = getMinHealthMonster(lane, x, x, reach, caster->getTeamID())) {
        skill.addTarget(weakest->getID());
    }
}

// A dead caster chooses nobody. With an empty list no effect is shown, so the caster does not
// appear to heal when there is nobody to cure.
void beginHeal(Monster* caster, Skill& skill, const SkillAddHealthConfig& heal) {
    if (!caster->isDead()) chooseWounded(caster, skill, heal);
    if (skill.getNumTarget() == 0) return;
    caster->showEffect(heal.castEffect);
    skill.forEachTarget([&](Monster* target) { target->showEffect(heal.targetEffect); });
}

void chooseEnemy(Skill& skill, Sighting enemy) {
    if (enemy.found()) skill.addTarget(enemy.id);
}

/// Picks the teammate to merge with or to swallow, and freezes both.
void choosePartner(Monster* caster, Skill& skill, const SkillAbsorbConfig& config) {
    Monster* partner = findPartner(*caster, config);
    // Without a partner the list stays empty and neither unit is frozen.
    if (!partner) return;
    skill.addTarget(partner->getID());
    // While marked, both units are passed over by the item blasts `hitNPCFly` and `bombNPC`.
    partner->setMarkToIgnoreStateChange(true);
    caster->setMarkToIgnoreStateChange(true);
}

// Moves the caster along x, held inside the lane's walk range. The caster's direction plays no
// part: the sign of `config.distance` alone decides the way. The trap immunity runs from the
// landing and ends at `now + config.duration`.
void teleport(Monster* caster, const SkillTeleportConfig& config, float now) {
    const Rect band = caster->getContainer()->getWalkRange();
    caster->setPositionX(clampMinMax(caster->getPositionX() + config.distance * kTile, band.minX(), band.maxX()));

    SkillEffect immunity(config.skillType, now + config.duration);
    immunity.immuneTrapTypes = config.trapType;
    caster->addSkillEffect(immunity);
    caster->showEffect(config.endEffect);
}

// The gain is worked out from the caster's maximum health, not the target's. The floating number
// shows the whole gain even where the cap cuts it: at 80 of 100 health a gain of 50 ends at 100
// and shows 50.
void heal(const Monster* caster, Monster* target, const SkillAddHealthConfig& config) {
    if (target->isDead() || target->getCarrer() == kObstacleCareer) return;
    const int gain = scaleDamage(caster->getMaxHealth(), config.health);
    target->setHealth(std::min(target->getHealth() + gain, target->getMaxHealth()));
    showFloatNum(target, gain, FNT_Heal);
    target->showEffect(config.targetEffect);
}

// Fires from the "Head" bone, and does nothing without a bullet row, a body or that bone. The bone
// point is relative to the caster, hence the added position. The aim is the centre of the target's
// collision box, raised by `aimHeight` tiles.
void shoot(Monster* caster, const Monster* target, const BulletConfig* row) {
    SkeletonWrapper* body = caster->getBody();
    Vec2 head;
    Vec2 headDirection;
    if (!row || !body || !body->getBonePoint("Head", head, headDirection)) return;

    const Vec2 facing{static_cast<float>(caster->getDirection()), 0};
    const Vec2 aim = target->getPosition() + target->getCollisionRect().center() + Vec2{0, row->aimHeight * kTile};
    caster->launchBullet(static_cast<MonsterBullet*>(BulletController::createBullet(
        row, BT_Monster, caster->getTeamID(), head + caster->getPosition(), facing, aim, caster->getScale())));
}

// The blow comes first, then the status effect, then the throw, whose probability of 1 leaves
// nothing to chance.
void smash(Monster* caster, Monster* victim, const SkillBigHit& config, float now) {
    hitTargetHealth(victim, caster, config.hitScale);
    if (config.bOnlyFarthest) victim->showEffect(config.targetEffect);
    applySpecialEffect(now, victim, caster, ConfigManager::shared()->getAttachEffect(config.hitEffect));
    hitMonsterFly(now, victim, caster, 1, {config.hitFlySpeedX, config.hitFlySpeedY}, config.hitFlyType);
}

/// The first of several that are equally far. One that stands on the caster's own x is never chosen.
Monster* farthestFrom(const Monster* caster, const std::vector<Monster*>& units) {
    Monster* farthest = nullptr;
    // With distances 0, 120, 200 and 200 the third unit wins: the first fails 0 > 0, and the last
    // fails 200 > 200.
    for (Monster* unit : units)
        if (distanceBetween(unit, caster) > (farthest ? distanceBetween(farthest, caster) : 0)) farthest = unit;
    return farthest;
}

void bigHit(Monster* caster, const SkillBigHit& config, float now) {
    // Collected first, since a blow may end a betrayal and so move its victim to the other grid.
    const std::vector<Monster*> enemies =
        caster->getContainer()->collectEnemies(caster->getPositionX(), xAhead(caster, config.hitDistance));

    // If the farthest enemy cannot be hit, nobody is struck: the next farthest does not take its
    // place.
    if (config.bOnlyFarthest) {
        Monster* victim = farthestFrom(caster, enemies);
        if (victim && isCanHitMonster(victim)) smash(caster, victim, config, now);
        return;
    }
    // Only struck enemies count towards the limit. With `maxHitNum` 2 and a second enemy that
    // cannot be hit, the first and third are struck.
    int struck = 0;
    for (Monster* victim : enemies) {
        if (struck >= config.maxHitNum) break;
        if (!isCanHitMonster(victim)) continue;
        smash(caster, victim, config, now);
        ++struck;
    }
}

// Big hits and shields have no branch here, so their listed enemy is left alone by this step.
void actOn(Monster* caster, Monster* target, const Skill& skill, float now) {
    if (const auto* jump = skill.configAs<SkillTeleportConfig>()) {
        teleport(caster, *jump, now);
    } else if (const auto* cure = skill.configAs<SkillAddHealthConfig>()) {
        heal(caster, target, *cure);
    } else if (const auto* shot = skill.configAs<SkillBullet>()) {
        shoot(caster, target, shot->bullet);
    } else if (const auto* merge = skill.configAs<SkillMerge>()) {
        target->showEffect(merge->targetEffect);
    }
}

}  // namespace

int SkillController::addSkillTarget(Monster* caster, int slot, float /*now*/) {
    Skill& skill = caster->getSkill(slot);
    if (const auto* cure = skill.configAs<SkillAddHealthConfig>()) {
        beginHeal(caster, skill, *cure);
    } else if (const auto* shot = skill.configAs<SkillBullet>()) {
        chooseEnemy(skill, findEnemyAhead(*caster, shot->distance));
    } else if (const auto* blow = skill.configAs<SkillBigHit>()) {
        chooseEnemy(skill, findEnemyAhead(*caster, blow->triggerDistance));
    } else if (const auto* shield = skill.configAs<SkillShieldConfig>()) {
        chooseEnemy(skill, findEnemyUpLane(*caster, shield->distance));
    } else if (const auto* absorb = skill.configAs<SkillAbsorbConfig>()) {
        choosePartner(caster, skill, *absorb);
    } else if (skill.configAs<SkillTeleportConfig>()) {
        // The caster is its own target, which makes the list non-empty and lets `useSkillDelay`
        // run the jump exactly once.
        skill.addTarget(caster->getID());
    }
    return skill.getNumTarget();
}

void SkillController::useSkillDelay(Monster* caster, int slot, float now) {
    Skill& skill = caster->getSkill(slot);
    skill.forEachTarget([&](Monster* target) { actOn(caster, target, skill, now); });

    // A merge keeps its list, so the partner can still be looked up after this step.
    if (const auto* merge = skill.configAs<SkillMerge>()) {
        caster->showEffect(merge->selfEffect);
    } else {
        skill.clearTarget();
    }
    if (const auto* blow = skill.configAs<SkillBigHit>()) bigHit(caster, *blow, now);
}

Vec2 getBulletStartSpeed(Vec2 source, Vec2 target, float gravity) {
    // The extra tile keeps the apex above both ends, so both roots are positive and the division
    // holds even for equal points. Were a tile 100 and gravity 200, a lob from (0, 0) to (600,
    // 300) would peak at 400, rise for 2 and fall for 1, and so start at (200, 400).
    const float apex = std::max(source.y, target.y) + kTile;
    const float riseTime = std::sqrt(2 * (apex - source.y) / gravity);
    const float fallTime = std::sqrt(2 * (apex - target.y) / gravity);
    return {(target.x - source.x) / (riseTime + fallTime), gravity * riseTime};
}

}  // namespace lanehold

// The states of a trap that wakes, strikes and rests by itself.

#include "engine/base/Log.h"
#include "game/battle/RoadNode.h"
#include "game/combat/BulletController.h"
#include "game/combat/SkillController.h"
#include "game/combat/SpecialEffect.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapController.h"
#include "game/combat/TrapStates.h"
#include "game/config/BulletConfig.h"
#include "game/config/Tile.h"
#include "game/config/TrapConfig.h"
#include "game/core/Utility.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/monsters/Monster.h"

namespace lanehold::TrapFSM {
namespace {

/// The length of the states that only lead from one phase of the cycle to the next.
constexpr double kTransitionTime = 0.15;
// Counting walks over the bullets on the lane, so a waiting trap does it at this interval rather
// than at each tick.
constexpr double kBulletCountInterval = 0.1;
constexpr float kFullEnergy = 0.999f;
constexpr float kBulletHeightInBand = 32;

// The check for an existing reservation keeps a corpse from being counted again on the next tick,
// or claimed by a second trap.
bool isFreeCorpse(const Monster* unit) {
    // One that is already leaving would never hand in its position, and would hold its place for good.
    return unit->isDead() && unit->getTeamID() == TT_Enemy && !unit->getWaitToDeadCall() && !unit->getDeadCall() &&
           !unit->getMarkToDelete();
}

int countBulletsOf(Trap* trap) {
    int count = 0;
    trap->getContainer().getRoad()->forEachBullet([&](Bullet* bullet) {
        // The type is tested before the cast, since only a trap's bullet carries a trap ID.
        if (bullet->getType() == BT_Trap && static_cast<TrapBullet*>(bullet)->getTrapID() == trap->getID()) ++count;
        return false;
    });
    return count;
}

// May fire nothing: without a fire point, or without a target for an aimed bullet, it returns
// quietly. `AfterHit` has counted the strike by then, so that loop is spent either way.
void fireBullet(Trap* trap, const BulletConfig& row) {
    Vec2 muzzle;
    Vec2 direction;
    if (!trap->getFirePoint(muzzle, direction)) return;
    const auto& look = trap->getConfig()->spriteInfo;
    const Vec2 start = muzzle + trap->getPosition() + look.position * kTile;

    // An unaimed bullet heads for the point at its maximum distance along the muzzle's direction.
    // An aimed one replaces both the point and the direction below.
    Vec2 aim = start + direction * (row.maxDistance * kTile);
    if (row.bAim) {
        const Monster* target = BulletController::findFrontEnemy(trap);
        if (!target) return;
        const Vec2 centre = target->getPosition() + target->getCollisionRect().center();
        aim = centre + Vec2{0, row.aimHeight * kTile};
        direction = (centre - start).normalized();
    }

    auto* bullet = static_cast<TrapBullet*>(
        BulletController::createBullet(&row, BT_Trap, trap->getTeamID(), start, direction, aim, look.scale));
    if (!bullet) return;
    // `countBulletsOf` finds the bullet by this ID, so without it the limit on bullets in flight
    // would not hold.
    bullet->setTrapID(trap->getID());
    BulletController::launch(bullet, kBulletHeightInBand, trap->getContainer().getRoad());
}

/// Whether the strike took effect.
bool strike(Trap* trap, Monster* unit, float now) {
    bool hit = false;
    TrapController::applyHitEffect(trap, unit, nullptr, false, now, hit);
    return hit;
}

void strikeHitRect(Trap* trap, float now) {
    int struck = 0;
    trap->getContainer().forEachEnemy([&](Monster* unit) {
        // Only strikes that took effect count towards the limit. With a `hitNum` of 2 and three
        // units in the rectangle, of which the first cannot be hit, the second and third are both
        // struck.
        if (struck >= trap->getConfig()->hitInfo.hitNum) return;
        if (trap->getLocalHitRect().contains(unit->getPosition() - trap->getPosition()) && strike(trap, unit, now))
            ++struck;
    });
}

// Runs at each tick while the area is open, so the record of struck units is what keeps one unit
// from being hit tick after tick.
void strikeDropArea(Trap* trap, float now) {
    const auto& drop = trap->getConfig()->hitInfo.drop;
    Vec2 bone;
    Vec2 direction;
    if (!trap->getBonePoint(drop.bone, bone, direction)) return;

    TrapDynamicInfo& activation = trap->getDynamicInfo();
    trap->getContainer().forEachEnemy([&](Monster* unit) {
        const Rect box = Rect::at(unit->getPosition(), unit->getCollisionRect().size());
        if (activation.hadHitNpc(unit->getID()) ||
            !isOverlapForRectAndCircle(box, bone + trap->getPosition(), drop.radius * kTile))
            return;
        strike(trap, unit, now);
        // Noted even when the strike had no effect, so each unit gets one try per activation.
        activation.addHitNpc(unit->getID());
    });
}

}  // namespace

void Waiting::onEnter(float /*now*/) {
    Trap* trap = getOwner();
    trap->playAnimation(TrapAnimation::Waiting);
    if (InGameTowerIcon* icon = findTowerIcon(trap))
        icon->playAnim(trap->getEnergy() > kFullEnergy ? "ready" : "charging");
}

TrapState Waiting::onTick(float now, float /*dt*/) {
    return getOwner()->isDeadCallTrap() ? watchForCorpses() : watchForEnemies(now);
}

// Works in two steps spread over time. Free corpses in reach are reserved now; the state moves on
// only when a position has been handed in to the queue, which happens as a corpse fades.
TrapState Waiting::watchForCorpses() {
    Trap* trap = getOwner();
    DeadCallInfo& queue = trap->getDeadCallInfo();
    trap->getContainer().forEachEnemy([&](Monster* unit) {
        if (!isFreeCorpse(unit) || !trap->isCanAutoDeadCall(unit->getPosition())) return;
        unit->setWaitToDeadCall(true);
        unit->setDeadCallTrapID(trap->getID());
        // A reservation takes up a place before anything is raised. With a limit of 3, one unit
        // raised and two corpses waiting, `isCanAutoCall` is already false.
        queue.addWaitToAutoNum(1);
        logLine("trap waiting setWaitToDeadCall");
    });

    if (queue.getWaitToAutoCallNum() == 0) return TS_Stay;
    logLine("trap waiting to TS_AutoDeadCall");
    return TS_AutoDeadCall;
}

TrapState Waiting::watchForEnemies(float now) {
    Trap* trap = getOwner();
    Monster* trigger = nullptr;
    trap->getContainer().forEachEnemy([&](Monster* unit) {
        // Later matches overwrite earlier ones, so the trigger is the last enemy in the window, in
        // the container's order.
        if (trap->isInActiveWindow(unit)) trigger = unit;
    });
    if (!trigger) return TS_Stay;
    // A trap whose hit is disabled goes to its lasting range state, and the enemies' skills are
    // not told.
    if (!trap->getConfig()->hitInfo.bEnable) return TS_Active;

    // Each enemy in the container hears of the activation, not only the trigger, so that skills
    // can respond before the strike.
    trap->getContainer().forEachEnemy([&](Monster* unit) { SkillController::onTrapActive(unit, trigger, trap, now); });
    return TS_WaitHit;
}

void Active::onEnter(float /*now*/) {
    getOwner()->playAnimation(TrapAnimation::Active);
}

TrapState Active::onTick(float now, float /*dt*/) {
    Trap* trap = getOwner();
    const TrapConfig* config = trap->getConfig();
    if (!config->rangeInfo.bEnable) return TS_Stay;

    const Rect range = getPixelRange(config->rangeInfo.range, trap->getPosition());
    trap->getContainer().forEachEnemy([&](Monster* unit) {
        // The range is checked at each tick to catch units that walk in later. The test for an
        // effect from this trap stops it from being attached again while the unit still has it.
        if (range.contains(unit->getPosition()) && !unit->hasTrapEffect(trap->getID()))
            attachTrapRangeEffect(now, trap, unit, config->attachEffect);
    });
    return TS_Stay;
}

void WaitHit::onEnter(float now) {
    begin(now, kTransitionTime, TrapAnimation::WaitingToHit);
    nextBulletCount_ = {};
    // Filled once per activation. Further loops go from `AfterHit` straight back to `BeforeHit`
    // and do not pass here, so they neither refill the count nor check the bullet limit.
    getOwner()->getDynamicInfo().remainLoopNum = getOwner()->getConfig()->hitInfo.loopNum;
}

TrapState WaitHit::onTick(float now, float /*dt*/) {
    if (!end_.isOver(now)) return TS_Stay;
    const BulletConfig* bullet = getOwner()->getConfig()->hitInfo.bulletConfig;
    if (!bullet) return TS_BeforeHit;

    if (!nextBulletCount_.isOver(now)) return TS_Stay;
    nextBulletCount_.start(now, kBulletCountInterval);
    // With a `maxBullet` of 3 and three bullets in flight the trap holds its strike, and looks
    // again 0.1 seconds later.
    return countBulletsOf(getOwner()) < bullet->maxBullet ? TS_BeforeHit : TS_Stay;
}

void BeforeHit::onEnter(float now) {
    begin(now, getOwner()->getConfig()->hitInfo.beforeHitTime, TrapAnimation::Hit);
}

void AfterHit::onEnter(float now) {
    Trap* trap = getOwner();
    const auto& hitInfo = trap->getConfig()->hitInfo;
    end_.start(now, hitInfo.afterHitTime);
    // Counted down on entry, so a `loopNum` of 3 leaves 2, 1 and 0 and gives three strikes. A
    // value of 0 still gives one, because the count is tested only after the strike.
    --trap->getDynamicInfo().remainLoopNum;

    // A bullet takes precedence over a drop area, and a drop area over the direct strike.
    if (hitInfo.bulletConfig) {
        fireBullet(trap, *hitInfo.bulletConfig);
    } else if (hitInfo.drop.bEnable) {
        // Only the closing time is set here; `onTick` does the striking.
        trap->getDynamicInfo().dropEndTime = now + hitInfo.drop.duration;
    } else {
        strikeHitRect(trap, now);
    }
}

TrapState AfterHit::onTick(float now, float /*dt*/) {
    Trap* trap = getOwner();
    TrapDynamicInfo& activation = trap->getDynamicInfo();
    // Comes before the end check, so the area still strikes on the tick that leaves this state. It
    // works only during `AfterHit`: with an `afterHitTime` of 0.5, a duration of 2 is cut short
    // when the state ends.
    if (trap->getConfig()->hitInfo.drop.bEnable && activation.dropEndTime > now) strikeDropArea(trap, now);

    if (!end_.isOver(now)) return TS_Stay;
    if (activation.remainLoopNum > 0) return TS_BeforeHit;
    activation.decRemainEndure();
    return activation.getRemainEndure() > 0 ? TS_HitToCooldown : TS_HitToBroken;
}

void HitToCooldown::onEnter(float now) {
    begin(now, kTransitionTime, TrapAnimation::HitToCooldown);
}

void Cooldown::onEnter(float now) {
    begin(now, getOwner()->getConfig()->hitInfo.coolDown, TrapAnimation::Cooldown);
}

void Cooldown::onExit() {
    // Done on leaving the rest rather than after each strike, so that all loops of one activation
    // share the record and a drop area does not hit the same unit once per loop.
    getOwner()->getDynamicInfo().clearHitNpcInfo();
}

void CooldownToWait::onEnter(float now) {
    begin(now, kTransitionTime, TrapAnimation::CooldownToWaiting);
}

void HitToBroken::onEnter(float now) {
    begin(now, kTransitionTime, TrapAnimation::HitToBroken);
}

void Broken::onEnter(float /*now*/) {
    getOwner()->playAnimation(TrapAnimation::Broken);
}

}  // namespace lanehold::TrapFSM

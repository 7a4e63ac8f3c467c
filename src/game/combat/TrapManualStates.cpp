// The states that the player's finger, the fallen or an intruder bring about.

#include <string>

#include "game/battle/InputCommand.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/combat/Trap.h"
#include "game/combat/TrapStates.h"
#include "game/config/ConfigManager.h"
#include "game/config/TrapConfig.h"
#include "game/core/ResourceManager.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Translation.h"
#include "game/core/Utility.h"
#include "game/hud/UIBarrack.h"
#include "game/monsters/Monster.h"
#include "game/profile/PlayerInfo.h"
#include "game/shell/AnalyticsManager.h"

namespace lanehold::TrapFSM {
namespace {

constexpr double kAimDelay = 0.1;
constexpr double kAutoDeadCallTime = 1.0;
constexpr double kManualDeadCallTime = 0.1;
constexpr double kAlertTime = 5.0;
constexpr double kClosingTime = 5.0;

// Charge at or below this counts as used up, so the end does not hang on reaching an exact zero.
constexpr float kSpentEnergy = 0.001f;
/// The share of its way to the finger that a temporary trap covers in one fixed step.
constexpr float kFollowShare = 0.1f;
/// The track on which a trap shows its charge, above its other animations.
constexpr int kChargeTrack = 2;

void releaseOperatedTrap() {
    if (RoadLevelLayer* battle = RoadLevelLayer::shared()) battle->releaseOperateTrapID();
}

bool isOperated(const Trap* trap) {
    const RoadLevelLayer* battle = RoadLevelLayer::shared();
    return battle && battle->getCurrentOperateTrapID() == trap->getID();
}

void reportTempTrap(const std::string& name) {
    if (name == "flame_bullet01") {
        AnalyticsManager::reportOnce("useFire", &AnalyticsManager::onUseFire);
        AnalyticsManager::onUseFireTime(PlayerInfo::shared()->getOnBattleLevel());
    } else if (name == "lightning_bullet01") {
        AnalyticsManager::onUseBoltTime(PlayerInfo::shared()->getOnBattleLevel());
    }
}

void drainEnergy(Trap* trap, float dt) {
    const double useTime = trap->getConfig()->manual.useTime;
    // Energy is a share from 0 to 1, and `useTime` is how long a full charge lasts. With a
    // `useTime` of 5, a `dt` of 0.1 takes 0.02. A `useTime` of zero or less empties the trap at
    // once instead of dividing by it.
    trap->setEnergy(useTime > 0 ? clampMinMax(static_cast<float>(trap->getEnergy() - dt / useTime), 0, 1) : 0);
}

void showEmptyCharge(Trap* trap) {
    const auto& look = trap->getConfig()->spriteInfo;
    trap->resetPart();
    trap->setSkin(Translation::formatString(look.skin, "0"));
    const std::string animation = Translation::formatString(look.stateAnim, "0");
    trap->forEachSkeleton([&](SkeletonWrapper* skeleton) { skeleton->playAnimation(animation, false, kChargeTrack); });
}

// Forgets both halves of the queue, the positions already handed in and the count of corpses still
// to fade. Only marks that carry this trap's ID are lifted, so corpses reserved by other traps
// stay reserved.
void cancelReservations(Trap* trap) {
    trap->getDeadCallInfo().clearWaitToAutoCallPos();
    trap->getDeadCallInfo().setWaitToAutoNum(0);
    // A corpse that kept its mark would later be raised against a count that no longer holds its place.
    trap->getContainer().forEachMonster([&](Monster* unit) {
        if (unit->getDeadCallTrapID() == trap->getID()) unit->setWaitToDeadCall(false);
    });
}

}  // namespace

void ManualWait::onEnter(float now) {
    Trap* trap = getOwner();
    // Recharging stays off while the player aims and uses the trap. `ManualTempTrap` and
    // `ManualDeadCall` turn it on again in their `onExit`.
    trap->setResotreEnergy(false);
    begin(now, kAimDelay, TrapAnimation::Ready);
    if (trap->isDeadCallTrap()) cancelReservations(trap);
}

TrapState ManualWait::onTick(float now, float dt) {
    // A dead call acts when the finger lifts, which the battle layer tells it.
    const bool aimed = !getOwner()->isDeadCallTrap() && getOwner()->getManualTouch();
    // The delay has run since the state was entered, not since the finger came down. A touch that
    // comes after 0.1 seconds therefore leads on at the next tick, and without a touch the trap
    // keeps waiting.
    return aimed ? TimedState::onTick(now, dt) : TS_Stay;
}

void ManualTempTrap::onEnter(float /*now*/) {
    // The same state object serves each activation, so what the last one left behind is reset
    // here.
    tempTrap_ = nullptr;
    released_ = false;
    ticker_.init();
    getOwner()->playAnimation(TrapAnimation::Operating);

    const std::string& name = getOwner()->getConfig()->manual.tempTrap;
    reportTempTrap(name);
    dropTempTrap(ConfigManager::shared()->getTrapConfig(name));
}

void ManualTempTrap::dropTempTrap(const TrapConfig* config) {
    tempTrap_ = InputCommand::createTrap(ResourceManager::shared(), config, true);
    // Without a temporary trap the state still runs: the charge drains and the finger's release is
    // noticed as usual.
    if (!tempTrap_) return;

    Trap* trap = getOwner();
    // The lane must be set before `initState`, which needs it. Team, upgrade ID and the temporary
    // mark are also settled before the trap enters its first state and joins the container.
    tempTrap_->getContainer().setRoad(trap->getContainer().getRoad());
    tempTrap_->reset();
    tempTrap_->setTeamID(trap->getTeamID());
    tempTrap_->setUpgradeID(trap->getConfig()->manual.attackTrapUpgradeID);
    tempTrap_->setTemp(true);
    initState(tempTrap_);
    trap->getContainer().addTempTrap(tempTrap_);
    placeTempTrap(fingerX());
}

TrapState ManualTempTrap::onTick(float now, float dt) {
    Trap* trap = getOwner();
    // Drains whether or not the finger is still down, which is what ends the temporary trap after
    // the player lets go.
    drainEnergy(trap, dt);
    if (!released_) {
        if (tempTrap_) followFinger(now);
        // Once set, this stays true until the state is entered again, so a later touch cannot drag
        // the trap away from where it was left. The operated trap is given up at this moment,
        // while the charge may still have time to run.
        released_ = !trap->getManualTouch();
        if (released_) releaseOperatedTrap();
    }
    return trap->getEnergy() > kSpentEnergy ? TS_Stay : TS_Waiting;
}

void ManualTempTrap::followFinger(float now) {
    const float target = fingerX();
    float x = tempTrap_->getPositionX();
    // Each fixed step covers a tenth of the distance that remains, so the trap slows as it nears
    // the finger. From 100 towards 200 it reaches 110, then 119. Fixed steps keep this pace
    // independent of the frame rate.
    ticker_.tick(now, [&](float, float) { x += (target - x) * kFollowShare; });
    placeTempTrap(x);
}

void ManualTempTrap::placeTempTrap(float x) {
    // Only x follows the finger; the height is pinned to the lower edge of the walk range.
    tempTrap_->setPosition(x, getOwner()->getContainer().getWalkRange().minY());
}

float ManualTempTrap::fingerX() const {
    // The touch position is an offset from the operated trap, so the trap's own x is added to get
    // a place on the lane.
    return getOwner()->getPositionX() + getOwner()->getManualTouchPos().x;
}

void ManualTempTrap::onExit() {
    // The trap is only marked here and this state lets go of its reference; the removal itself
    // happens elsewhere.
    if (tempTrap_) tempTrap_->setMarkToDelete(true);
    tempTrap_ = nullptr;

    Trap* trap = getOwner();
    trap->setManualTouch(false);
    // `onTick` may have released this trap long ago, and the player may now hold another one.
    // Releasing without the check would take that one away.
    if (isOperated(trap)) releaseOperatedTrap();
    trap->setResotreEnergy(true);
    showEmptyCharge(trap);
}

void AutoDeadCall::onEnter(float now) {
    begin(now, kAutoDeadCallTime, TrapAnimation::Hit);
    Trap* trap = getOwner();
    for (const Vec2 position : trap->getDeadCallInfo().getWaitToAutoCallPos())
        trap->getContainer().addAutoDeadCallMonster(position, trap, now);
    // Cleared once every position has been used; otherwise the next visit to this state would
    // raise units at the same places again.
    trap->getDeadCallInfo().clearWaitToAutoCallPos();
}

void ManualDeadCall::onEnter(float now) {
    begin(now, kManualDeadCallTime, TrapAnimation::Hit);
    AnalyticsManager::reportOnce("useObstacle", &AnalyticsManager::onUseObstacle);
    AnalyticsManager::onUseObstacleTime(PlayerInfo::shared()->getOnBattleLevel());
    getOwner()->getContainer().addManualDeadCallMonster(getOwner(), now);
}

void ManualDeadCall::onExit() {
    getOwner()->setResotreEnergy(true);
    // The player may have taken up another trap meanwhile.
    if (isOperated(getOwner())) releaseOperatedTrap();
    getOwner()->setManualTouch(false);
}

void Alert::onEnter(float now) {
    BarrackInfo& barrack = getOwner()->getBarrackInfo();
    barrack.setAlart(true);
    // The deadline is started directly rather than through `begin`, because the animation plays
    // only when somebody shelters inside.
    end_.start(now, kAlertTime);
    if (barrack.getCurContainNum() > 0) getOwner()->playAnimation(TrapAnimation::Operating);
}

TrapState Alert::onTick(float now, float /*dt*/) {
    if (!end_.isOver(now)) return TS_Stay;
    BarrackInfo& barrack = getOwner()->getBarrackInfo();
    // The door is flipped, not set to a fixed value: an open one shuts and a shut one opens. The
    // panel may be missing, but the record changes all the same.
    barrack.setOpen(!barrack.getOpen());
    if (UIBarrack* panel = barrack.getUiNode()) panel->setOpen(barrack.getOpen());
    return TS_Closing;
}

void Alert::onExit() {
    getOwner()->getBarrackInfo().setAlart(false);
}

void Closing::onEnter(float now) {
    // The door's flag was already flipped at the end of `Alert`; this state only gives the
    // animation its time.
    begin(now, kClosingTime, TrapAnimation::Operating);
}

void Closed::onEnter(float /*now*/) {
    getOwner()->playAnimation(TrapAnimation::Waiting);
}

}  // namespace lanehold::TrapFSM

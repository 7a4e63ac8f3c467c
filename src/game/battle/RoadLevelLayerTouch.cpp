/*
 * Turns one finger's touches on the battle into camera drags, trap aiming, taps on traps and
 * icons, and the ring for building. Touching down either starts aiming the trap named by
 * operateTrapID_ or starts a camera drag; moves feed whichever is running, and the release ends it
 * or, if the finger did not stray, becomes a tap. aiming_, drag_ and bIconTouched_ carry the state
 * from one event to the next. Talk and teaching branch off early in each handler, so a lesson can
 * begin or end while a finger is down.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"
#include "game/battle/CurrentLevel.h"
#include "game/battle/InputCommand.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/battle/RoadNode.h"
#include "game/combat/Trap.h"
#include "game/config/TrapConfig.h"
#include "game/hud/BuildSelectRing.h"
#include "game/hud/InGameTowerIcon.h"
#include "game/monsters/Monster.h"

namespace lanehold {
namespace {

/// A finger that strays no further than this still taps.
constexpr int kTapTolerance = 5;
// Just under 1, so an energy that rounding left at 0.9995 still counts as full.
constexpr double kFullCharge = 0.999;

bool isBarrack(const Trap* trap) {
    return trap->getConfig()->barrack.bEnable;
}

bool isUsableIconAt(const InGameTowerIcon* icon, Vec2 location) {
    return !icon->isLocked() && icon->containsWorldPoint(location);
}

void playReadiness(InGameTowerIcon* icon) {
    const Trap* trap = icon->getMyTrap();
    if (static_cast<double>(trap->getEnergy()) > kFullCharge && !isBarrack(trap)) icon->playAnim("readyToAttack");
}

}  // namespace

bool RoadLevelLayer::onTouchBegan(const Touch& touch) {
    if (!isVisible()) return false;
    if (isWaitTalk()) return true;
    const Vec2 location = touch.getLocation();
    if (isTeach()) {
        onTeachTouchBegan(location);
        return true;
    }
    if (!isInGame()) return false;

    // Reset for each touch in play, or an earlier drag would keep this one from counting as a tap.
    drag_.bMoved = false;
    drag_.beginX = location.x;
    closeAllWin();
    if (Trap* trap = getOperatedTrap()) {
        // During the trap lesson a touch on the icon still calls the operation off, but does not
        // mark the release to be swallowed.
        beginOperateTouch(trap, location, !isInTrapLesson());
    } else {
        camera_.startDrag(curTime_);
        drag_.bDrag = true;
    }
    return true;
}

void RoadLevelLayer::onTeachTouchBegan(Vec2 location) {
    Trap* trap = getOperatedTrap();
    const bool aims = trap && beginOperateTouch(trap, location, true);
    // The lane pointer lets the battle go on even when its trap has been used or called off already.
    if (aims || lanePointerShown_) {
        // Teaching ends while the finger is still down, so its release takes the normal path;
        // marking it as moved keeps onTouchEnded() from treating it as a tap.
        drag_.bMoved = true;
        leaveTeach();
    }
}

// Returns true when aiming has begun. A touch on the trap's own icon calls the operation off
// instead and returns false; a trap without an icon can only be aimed.
bool RoadLevelLayer::beginOperateTouch(Trap* trap, Vec2 location, bool showCancel) {
    InGameTowerIcon* icon = findTowerIcon(trap->getID());
    if (!icon || !icon->containsWorldPoint(location)) {
        aiming_ = true;
        trap->setManualTouch(true);
        aimTrap(trap, location);
        return true;
    }

    releaseOperateTrapID();
    InputCommand::closeManualDeadCall(curTime_, trap);
    if (showCancel) {
        // onTap() swallows the release that follows; otherwise the same icon could start the trap
        // again at once.
        bIconTouched_ = true;
        icon->playAnim("charging");
    }
    return false;
}

void RoadLevelLayer::aimTrap(Trap* trap, Vec2 location) {
    // The aim is kept relative to the trap, in road coordinates: a finger at (500, 200) with the
    // trap at (420, 150) gives (80, 50).
    trap->setManualTouchPos(road_->convertToNodeSpace(location) - trap->getPosition());
}

void RoadLevelLayer::onTouchMoved(const Touch& touch) {
    if (isWaitTalk() || isTeach()) return;
    const Vec2 location = touch.getLocation();
    if (Trap* trap = getOperatedTrap()) {
        aimTrap(trap, location);
    } else if (drag_.bDrag) {
        const float offset = location.x - drag_.beginX;
        // The cast drops the fraction, so 5.9 still taps and 6 does not. The flag stays set even
        // if the finger comes back, while the camera follows offsets within the tolerance too.
        if (std::abs(static_cast<int>(offset)) > kTapTolerance) drag_.bMoved = true;
        camera_.dragMove(curTime_, offset);
        closeAllWin();
    }
}

void RoadLevelLayer::onTouchEnded(const Touch& touch) {
    const Vec2 location = touch.getLocation();
    if (isWaitTalk() || isTeach()) {
        // Must be read before letGo() clears both flags. A finger that was already aiming or
        // dragging when the lesson began is not taken as an answer to it.
        const bool wasHeld = aiming_ || drag_.bDrag;
        letGo(false);
        if (isTeach() && !wasHeld) onTeachTap(location);
        return;
    }

    stopDrag();
    aiming_ = false;
    if (Trap* trap = getOperatedTrap()) {
        // Letting go over the trap itself calls the operation off; anywhere else confirms it.
        finishAiming(trap, findTrapAt(location).trap == trap);
        logLine("bbbbbb");
    } else if (!drag_.bMoved && isInGame()) {
        onTap(location);
    }
}

void RoadLevelLayer::onTouchCancelled(const Touch& /*touch*/) {
    // No tap will follow to use up this flag, and left set it would swallow the next one.
    bIconTouched_ = false;
    letGo(true);
}

// The world may be frozen, and the trap then cannot give the operation up by itself.
void RoadLevelLayer::letGo(bool calledOff) {
    stopDrag();
    Trap* trap = getOperatedTrap();
    // The flag is cleared even if the trap has gone meanwhile, so no stale aim is left for the
    // next touch.
    if (!std::exchange(aiming_, false) || !trap) return;
    finishAiming(trap, calledOff);
    releaseOperateTrapID();
}

void RoadLevelLayer::stopDrag() {
    if (std::exchange(drag_.bDrag, false)) camera_.stopDrag(curTime_);
}

// Only a dead call can still be called off: any other trap has been acting while it was aimed.
void RoadLevelLayer::finishAiming(Trap* trap, bool calledOff) {
    // This path leaves operateTrapID_ alone, which is why letGo() releases it itself afterwards.
    if (!trap->isDeadCallTrap()) {
        trap->setManualTouch(false);
    } else if (calledOff) {
        trap->setManualTouch(false);
        InputCommand::closeManualDeadCall(curTime_, trap);
        releaseOperateTrapID();
    } else {
        InputCommand::manualDeadCall(curTime_, trap);
    }
}

void RoadLevelLayer::onTeachTap(Vec2 location) {
    Trap* chosen = nullptr;
    towerIcons_.forEach([&](InGameTowerIcon* icon) {
        if (!isUsableIconAt(icon, location)) return;
        chosen = icon->getMyTrap();
        // A barrack is used below without ending the lesson; for other traps the game resumes
        // before the command is sent.
        if (isBarrack(chosen)) return;
        leaveTeach();
        playReadiness(icon);
    });
    if (chosen) useTrap({chosen, InputCommand::TK_Body});
}

// Dropped goods come first, then the release of a touch that called off a trap, then traps and
// icons, and build spots last.
void RoadLevelLayer::onTap(Vec2 location) {
    if (road_->isTouchDropOutGoods(location, curTime_)) return;
    if (std::exchange(bIconTouched_, false)) return;
    if (!tapTrapOrIcon(location)) tapBuildSpot(location);
}

bool RoadLevelLayer::tapTrapOrIcon(Vec2 location) {
    TrapHit hit = findTrapAt(location);
    if (InGameTowerIcon* icon = hit.trap ? findTowerIcon(hit.trap->getID()) : nullptr) {
        playReadiness(icon);
        // A locked icon discards the hit on its trap, and the icon search below skips it as well.
        if (icon->isLocked()) hit = {};
    }
    // The tutorial needs the traps unspent.
    if (isTrapTutorialPending()) return false;

    if (!hit.trap) {
        towerIcons_.forEach([&](InGameTowerIcon* icon) {
            if (!isUsableIconAt(icon, location)) return;
            hit = {icon->getMyTrap(), InputCommand::TK_Body};
            if (!hit.trap->getConfig()->buff.bEnable) playReadiness(icon);
        });
    }
    if (hit.trap) useTrap(hit);
    // Tells that a trap was hit, not that the command was accepted, so a refused trap still keeps
    // the tap from its build spot.
    return hit.trap != nullptr;
}

void RoadLevelLayer::useTrap(TrapHit hit) {
    // A refused command leaves operateTrapID_ unchanged. An accepted one makes the next touch aim
    // this trap instead of dragging the camera.
    if (!InputCommand::touchTrap(curTime_, hit.trap, hit.kind)) return;
    operateTrapID_ = hit.trap->getID();
    logLine("aaaaaaa");
}

void RoadLevelLayer::tapBuildSpot(Vec2 location) {
    Vec2 spotPosition;
    std::string spotID;
    if (!road_->isTouchFoundation(location, spotPosition, spotID)) return;
    if (road_->isFoundationBuildTrap(spotID)) {
        logLine("foundation build trap");
    } else if (isOnFightBeforeSpot(road_->convertToNodeSpace(location), road_->convertToNodeSpace(spotPosition))) {
        logLine("a fight stands before the spot");
    } else if (ring_) {
        ringSpot_ = road_->convertToNodeSpace(spotPosition);
        ring_->setPosition(convertToNodeSpace(spotPosition));
        // Rather than stand beside its spot, over another building, the ring brings the spot in with it.
        const float travel = getCameraTravel();
        // Camera values run from -travel to 0: at -700 with a travel of 800, a shift of -150 stops
        // at -800.
        ringCamera_ = std::clamp(camera_.getCurValue() + ring_->shiftIntoView().x, -travel, 0.0f);
        placeRing();
        ring_->setShowPos(spotPosition);
        ring_->setPosInRoad(*ringSpot_);
        ring_->setFoundationId(spotID);
        ring_->setShow(true);
    }
}

// The units stand on the road in front of the spots and hide them: a finger on one of them there, below the spot's
// middle, is in the fight. Above it, on the spot's sign, the spot has it.
bool RoadLevelLayer::isOnFightBeforeSpot(Vec2 point, Vec2 spot) const {
    if (point.y >= spot.y) return false;
    bool onUnit = false;
    for (const TeamType team : {TT_Player, TT_Enemy}) {
        road_->forEachMonster(team, [&](Monster* unit) {
            const Rect body = unit->getCollisionRect().movedBy(unit->getPosition());
            if (unit->getHealth() > 0 && body.contains(point)) onUnit = true;
        });
    }
    return onUnit;
}

Trap* RoadLevelLayer::getOperatedTrap() const {
    // Looked up by id on each call, so a trap that has left the road gives null instead of a stale
    // pointer.
    return road_ ? road_->findTrap(operateTrapID_) : nullptr;
}

RoadLevelLayer::TrapHit RoadLevelLayer::findTrapAt(Vec2 location) const {
    TrapHit hit;
    road_->forEachTrap([&](Trap* trap) {
        if (hit.trap) return;
        const Vec2 point = trap->convertToNodeSpace(location);
        // "touch1" is tested first, so where it overlaps "touch" the hit is inert. The first trap
        // visited wins.
        if (trap->isPointInBoundingBox(point, "touch1")) {
            hit = {trap, InputCommand::TK_Inert};
        } else if (trap->isPointInBoundingBox(point, "touch")) {
            hit = {trap, InputCommand::TK_Body};
        }
    });
    return hit;
}

}  // namespace lanehold

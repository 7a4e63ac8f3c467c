/*
 * Holds what a trap derives from its config row and answers questions about ranges, charge and
 * health, while fanning visual changes out to its parts. setConfig turns tile ranges into pixel
 * offsets from the trap, and the range tests add the trap's current position, so they stay right
 * when it moves. Parts sit in a front and a back list, and nearly every operation on them goes
 * through forEachTrapPart. Queries that read the row, other than the dead-call ones, need a config
 * to have been set.
 */
#include "game/combat/Trap.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "game/combat/TrapPart.h"
#include "game/config/Tile.h"
#include "game/config/TrapConfig.h"
#include "game/core/SkeletonWrapper.h"
#include "game/core/Utility.h"
#include "game/hud/UIBarrack.h"
#include "game/monsters/Monster.h"

namespace lanehold {
namespace {

/// In a trap's `activeCareer` list it stands for every career.
constexpr int kAnyCareer = 0;

}  // namespace

// The old panel is detached before the pointer is replaced, so the trap carries one panel per
// counter. Passing null just takes the panel away.
void TrapCounter::setUiNode(UIBarrack* panel) {
    trap_->removeChild(panel_);
    panel_ = panel;
    if (panel) trap_->addChild(panel);
}

// The counters use this back pointer as the parent of their panel, so it is set before a panel can
// be attached.
Trap::Trap() {
    barrackInfo_.setTrap(this);
    goldMineInfo_.setTrap(this);
    deadCallInfo_.setTrap(this);
}

// Null is stored, but the values derived from an earlier row stay as they were. Likewise, a row
// whose barrack or undead section is disabled leaves those settings untouched.
void Trap::setConfig(const TrapConfig* config) {
    config_ = config;
    if (!config) return;

    if (config->barrack.bEnable) barrackInfo_.setMaxContainNum(config->barrack.capacity);
    if (const auto& undead = config->undead; undead.bEnable) {
        deadCallInfo_.setAutoCallLimitNum(undead.autoCallLimitNum);
        deadCallInfo_.setAutoCallLeftRange(undead.autoRangeLeft * kTile);
        deadCallInfo_.setAutoCallRightRange(undead.autoRangeRight * kTile);
        deadCallInfo_.setManaulCallLeftRange(undead.manualCallRangeLeft * kTile);
        deadCallInfo_.setManaulCallRightRange(undead.manualCallRangeRight * kTile);
    }
    localActiveRect_ = TrapFSM::getPixelRange(config->activeRange, {});
    localHitRect_ = TrapFSM::getPixelRange(config->hitInfo.range, {});
}

int Trap::getCurHealthPer() const {
    if (maxHealth_ <= 0) return 100;
    // The division is done in double, since an integer one would give 0 for anything below full
    // health. Health 50 of 80 is 62.5 and yields 62; 1 of 300 yields 0 although health remains.
    return static_cast<int>(static_cast<double>(health_) / maxHealth_ * 100);
}

// A career that the row does not list gets 1.0.
float Trap::getResistance(int attackerCareer) const {
    const auto found = config_->enemyResistance.find(attackerCareer);
    return found == config_->enemyResistance.end() ? 1.0f : found->second;
}

bool Trap::isDeadCallTrap() const {
    return config_ && config_->undead.bEnable;
}

// Only x is compared, and both ends count as inside. The left range is added like the right one,
// so reaching to the left takes a negative value: a trap at 300 with ranges -100 and 50 covers 200
// to 350.
bool Trap::isCanAutoDeadCall(Vec2 point) const {
    return isDeadCallTrap() && deadCallInfo_.isCanAutoCall() &&
           getPositionX() + deadCallInfo_.getAutoCallLeftRange() <= point.x &&
           point.x <= getPositionX() + deadCallInfo_.getAutoCallRightRange();
}

bool Trap::isCanManualDeadCall() const {
    if (!isDeadCallTrap()) {
        logLine("Trap::isCanManualDeadCall false");
        return false;
    }
    const bool charged = isEnergyCanManualDeadCall(energy_);
    logLine("Trap::isCanManualDeadCall %d", charged);
    return charged;
}

// Takes the energy as an argument so that a charge other than the trap's current one can be
// tested. Reaching the threshold exactly is enough.
bool Trap::isEnergyCanManualDeadCall(float energy) const {
    return isDeadCallTrap() && energy >= config_->undead.useThreshold;
}

// Unlike the automatic dead call, a unit standing exactly on an edge is outside. A career list
// that contains kAnyCareer lets every unit through the second test.
bool Trap::isInActiveWindow(const Monster* unit) const {
    const float x = unit->getPositionX();
    return getPositionX() + localActiveRect_.minX() < x && x < getPositionX() + localActiveRect_.maxX() &&
           (isInArray(config_->activeCareer, kAnyCareer) || isInArray(config_->activeCareer, unit->getCarrer()));
}

// The part becomes a child of the trap in both cases; the flag only picks the list that later
// walks and index lookups use.
void Trap::addTrapPart(TrapPartSkeleton* part, bool front) {
    addChild(part);
    (front ? frontParts_ : backParts_).emplace_back(part);
}

TrapPartSkeleton* Trap::getTrapPart(bool front, int index) const {
    return index >= 0 && index < getTrapPartNum(front) ? parts(front)[static_cast<std::size_t>(index)].get() : nullptr;
}

void Trap::forEachTrapPart(FunctionRef<void(TrapPartSkeleton*, bool)> visit) const {
    for (const bool front : {true, false})
        for (TrapPartSkeleton* part : parts(front)) visit(part, front);
}

void Trap::forEachTrapPart(PartVisitor visitFront, PartVisitor visitBack) const {
    forEachTrapPart([&](TrapPartSkeleton* part, bool front) { (front ? visitFront : visitBack)(part); });
}

void Trap::forEachSkeleton(FunctionRef<void(SkeletonWrapper*)> visit) const {
    forEachTrapPart([&](TrapPartSkeleton* part, bool) {
        if (part->getSkeleton()) visit(part->getSkeleton());
    });
}

void Trap::setAllPartPosition(bool front, Vec2 position) {
    for (TrapPartSkeleton* part : parts(front)) part->setPosition(position);
}

// Health, energy and the current state are left alone; this renews only the wear and the looks.
void Trap::reset() {
    dynamicInfo_.clearHitNpcInfo();
    dynamicInfo_.setRemainEndure(dynamicInfo_.getMaxEndure());
    resetPart();
}

void Trap::resetPart() {
    forEachSkeleton([](SkeletonWrapper* skeleton) { skeleton->setSlotsToSetupPose(); });
}

void Trap::playAnimation(TrapAnimation index, AnimCallbackBase* callback) {
    forEachTrapPart([&](TrapPartSkeleton* part, bool) { part->playAnimition(index, callback); });
}

void Trap::setSkin(const std::string& name) {
    forEachSkeleton([&](SkeletonWrapper* skeleton) { skeleton->setSkin(name); });
}

void Trap::selectAction() {
    // The animation grows from nothing to 1.05, dips to 0.95 and settles at 1.0 in 0.22 seconds in
    // all. Any scale set on the trap before is lost, as it ends at 1.
    setScale(0);
    runAction(act::sequence({act::scaleTo(0.06f, 1.05f), act::scaleTo(0.08f, 0.95f), act::scaleTo(0.08f, 1.0f),
                             act::call([] { logLine("Trap::callbackRemoveActionWhenDidAction"); })}));
}

bool Trap::getFirePoint(Vec2& point, Vec2& direction) const {
    bool found = false;
    forEachTrapPart([&](TrapPartSkeleton* part, bool) {
        // The walk cannot be stopped early, so later parts are ignored once a point is found;
        // otherwise they would overwrite it. The outputs are meaningful only when the result is
        // true.
        if (found) return;
        found = part->getFirePoint(point, direction);
        point = scaledBy(*part, point);
    });
    return found;
}

bool Trap::getBonePoint(const std::string& name, Vec2& point, Vec2& direction) const {
    // Takes the first front part, or the first back part when there are no front ones.
    const TrapPartSkeleton* part = getTrapPart(!frontParts_.empty(), 0);
    if (!part) return false;
    const bool found = part->getBonePoint(name, point, direction);
    // Scale comes before the shift because the part's position is already in the trap's space and
    // must not be scaled with the bone.
    point = scaledBy(*part, point) + part->getPosition();
    return found;
}

bool Trap::isPointInBoundingBox(Vec2 point, const std::string& slotName) const {
    // The point goes through world space so that it can be converted into each part's own space,
    // which takes in that part's position and scale. Parts without a skeleton cannot be hit.
    const Vec2 worldPoint = convertToWorldSpace(point);
    bool inside = false;
    forEachTrapPart([&](TrapPartSkeleton* part, bool) {
        SkeletonWrapper* skeleton = part->getSkeleton();
        if (!inside && skeleton)
            inside = skeleton->testPointInBoundingBox(slotName, part->convertToNodeSpace(worldPoint));
    });
    return inside;
}

}  // namespace lanehold

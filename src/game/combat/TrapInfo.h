#pragma once

#include <set>
#include <vector>

#include "engine/base/Geometry.h"

namespace lanehold {

class Trap;
class UIBarrack;

/// What a trap remembers during one activation.
class TrapDynamicInfo {
public:
    int remainLoopNum = 0;
    /// Battle time until which a drop area keeps striking.
    float dropEndTime = 0;

    void clearHitNpcInfo() { hitUnits_.clear(); }
    void addHitNpc(int unitID) { hitUnits_.insert(unitID); }
    bool hadHitNpc(int unitID) const { return hitUnits_.contains(unitID); }

    void setRemainEndure(int endurance) { remainEndure_ = endurance; }
    void decRemainEndure() { --remainEndure_; }
    /// Always 1: traps do not wear out through use.
    int getRemainEndure() const { return 1; }
    int getMaxEndure() const { return maxEndure_; }

private:
    std::set<int> hitUnits_;
    int remainEndure_ = 0;
    int maxEndure_ = 0;
};

/// The link from a barrack's or a mine's record to its trap and to the counter panel that stands on it.
class TrapCounter {
public:
    Trap* getTrap() const { return trap_; }
    void setTrap(Trap* trap) { trap_ = trap; }

    /// Null when the panel's layout did not load.
    UIBarrack* getUiNode() const { return panel_; }
    /// Makes the panel a child of the trap, in place of the previous one.
    void setUiNode(UIBarrack* panel);

private:
    Trap* trap_ = nullptr;
    UIBarrack* panel_ = nullptr;
};

/// A mine's takings.
struct GoldMineInfo : TrapCounter {
    /// Stored until the player taps the mine.
    int money = 0;
    float nextPayoutTime = 0;
};

/// A buff trap needs nothing beyond the trap's energy.
struct BuffInfo {
    int reserved = 0;
};

/// A barrack's door, its lodgers and the guard it is making.
class BarrackInfo : public TrapCounter {
public:
    bool getOpen() const { return open_; }
    void setOpen(bool open) { open_ = open; }
    /// Whether an enemy has crossed the alert line.
    bool getAlart() const { return alert_; }
    void setAlart(bool alert) { alert_ = alert; }

    /// The units sheltering inside; the barrack's own guards do not count.
    int getCurContainNum() const { return curContainNum_; }
    void setCurContainNum(int count) { curContainNum_ = count; }
    int getMaxContainNum() const { return maxContainNum_; }
    void setMaxContainNum(int count) { maxContainNum_ = count; }
    bool isFull() const { return curContainNum_ >= maxContainNum_; }

    bool getMakingGuard() const { return makingGuard_; }
    void setMakingGuard(bool making) { makingGuard_ = making; }
    float getStartMakeGuardTime() const { return startMakeGuardTime_; }
    void setStartMakeGuardTime(float time) { startMakeGuardTime_ = time; }
    float getTimeToEndMakeGuard() const { return timeToEndMakeGuard_; }
    void setTimeToEndMakeGuard(float time) { timeToEndMakeGuard_ = time; }

private:
    static constexpr int kDefaultCapacity = 10;

    bool open_ = true;
    bool alert_ = false;
    bool makingGuard_ = false;
    int curContainNum_ = 0;
    int maxContainNum_ = kDefaultCapacity;
    float startMakeGuardTime_ = 0;
    float timeToEndMakeGuard_ = 0;
};

/// The queue of a trap that raises the fallen. A corpse is first reserved (the waiting count), leaves its position
/// when it fades, and is then raised (the call count). Ranges are pixels from the trap, or from the finger.
class DeadCallInfo {
public:
    Trap* getTrap() const { return trap_; }
    void setTrap(Trap* trap) { trap_ = trap; }

    void addWaitToAutoCallPos(Vec2 position) { waitingPositions_.push_back(position); }
    int getWaitToAutoCallNum() const { return static_cast<int>(waitingPositions_.size()); }
    const std::vector<Vec2>& getWaitToAutoCallPos() const { return waitingPositions_; }
    void clearWaitToAutoCallPos() { waitingPositions_.clear(); }

    void setAutoCallLimitNum(int limit) { autoCallLimitNum_ = limit; }
    int getAutoCallNum() const { return autoCallNum_; }
    void addAutoCallNum(int change) { autoCallNum_ += change; }
    int getWaitToAutoNum() const { return waitToAutoNum_; }
    void addWaitToAutoNum(int change) { waitToAutoNum_ += change; }
    void setWaitToAutoNum(int count) { waitToAutoNum_ = count; }
    bool isCanAutoCall() const { return autoCallLimitNum_ > autoCallNum_ + waitToAutoNum_; }

    float getAutoCallLeftRange() const { return autoLeft_; }
    void setAutoCallLeftRange(float pixels) { autoLeft_ = pixels; }
    float getAutoCallRightRange() const { return autoRight_; }
    void setAutoCallRightRange(float pixels) { autoRight_ = pixels; }
    float getManaulCallLeftRange() const { return manualLeft_; }
    void setManaulCallLeftRange(float pixels) { manualLeft_ = pixels; }
    float getManaulCallRightRange() const { return manualRight_; }
    void setManaulCallRightRange(float pixels) { manualRight_ = pixels; }

private:
    Trap* trap_ = nullptr;
    std::vector<Vec2> waitingPositions_;
    int autoCallLimitNum_ = 0;
    int autoCallNum_ = 0;
    int waitToAutoNum_ = 0;
    float autoLeft_ = 0;
    float autoRight_ = 0;
    float manualLeft_ = 0;
    float manualRight_ = 0;
};

}  // namespace lanehold

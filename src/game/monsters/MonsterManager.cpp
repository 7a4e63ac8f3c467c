/*
 * Keeps one time window per slot number and turns the current battle time into a ratio over it.
 * Only startBuild adds a slot to the map; the other methods look the slot up or walk the known
 * ones, so a missing slot stays missing.
 */
#include "game/monsters/MonsterManager.h"

namespace lanehold {
namespace {

constexpr float kShortestCooldown = 0.01f;
constexpr float kFinishedWindow = 0.0001f;

MonsterManager* sharedManager = nullptr;

}  // namespace

MonsterManager::MonsterManager() {
    sharedManager = this;
}

MonsterManager::~MonsterManager() {
    if (sharedManager == this) sharedManager = nullptr;
}

MonsterManager* MonsterManager::shared() {
    return sharedManager;
}

void MonsterManager::startBuild(int slot, float start, float end) {
    TimeInfo& info = slots_[slot];
    info.startTime = start;
    // An instant cooldown gets a window of 0.01, so getProgress has a length to divide by.
    info.endTime = end == start ? start + kShortestCooldown : end;
}

float MonsterManager::getProgress(int slot, float now) const {
    const auto found = slots_.find(slot);
    if (found == slots_.end()) return 1;
    const TimeInfo& info = found->second;
    // Late in a long battle a tiny window is lost in the clock's rounding.
    if (info.endTime <= info.startTime) return 1;
    return (now - info.startTime) / (info.endTime - info.startTime);
}

bool MonsterManager::getLock(int slot) const {
    const auto found = slots_.find(slot);
    return found != slots_.end() && found->second.lock;
}

void MonsterManager::setLock(int slot, bool lock) {
    if (const auto found = slots_.find(slot); found != slots_.end()) found->second.lock = lock;
}

void MonsterManager::resetAllCD(float now) {
    for (auto& [slot, info] : slots_) {
        info.startTime = now;
        // The lock flag stays as it was. From a clock of 2048 on, adding 0.0001 to a float gives
        // the same number back, and getProgress then reads 1 through its guard.
        info.endTime = now + kFinishedWindow;
    }
}

}  // namespace lanehold

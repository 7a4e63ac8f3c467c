/*
 * Moves the player's battle resource along with the clock and stores what the battle yields, from
 * picked-up items to harm done. Each tick runs one of three modes, picked by fillingUp_ and
 * notCost_, and addBattleResource obeys the same two flags. Before the first tick,
 * initResourceData has to supply the limit and speed, and startLevel the clock that regeneration
 * is measured from. Changed amounts go on to the summon bar if there is one.
 */
#include "game/profile/PlayerBattleData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelProductConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/core/Utility.h"
#include "game/hud/MonsterBar.h"
#include "game/profile/LockDataManager.h"
#include "game/profile/StarEvaluationDataController.h"

namespace lanehold {
namespace {

constexpr float kFillUpTime = 0.5f;
constexpr float kNotCostTime = 42.0f;
constexpr float kPercent = 100.0f;

void showAmount(int amount) {
    if (MonsterBar* bar = MonsterBar::shared()) bar->setResNum(amount);
}

void logPeriodEnd(float clock) {
    logLine("curAddGameTime:  %f", clock);
}

}  // namespace

void PlayerBattleData::resetData() {
    resetHurtScore();
    gainedGems_ = 0;
    careers_.clear();
    fillingUp_ = notCost_ = false;
    // The start amount has to be set after this reset, or it would be lost.
    resource_ = notCostRemaining_ = 0;
}

void PlayerBattleData::initResourceData(int limit, int speed, int start) {
    limit_ = limit;
    speed_ = speed;
    resource_ = static_cast<float>(start);
}

void PlayerBattleData::readyLevel() const {
    // Only the display is capped here. A start of 120 under a limit of 100 shows 100, while
    // resource_ holds 120 until a later change clamps it.
    showAmount(std::min(getBattleRes(), limit_));
    if (MonsterBar* bar = MonsterBar::shared()) bar->setResLimitNum(limit_);
}

void PlayerBattleData::tick(float dt, float clock) {
    // The fill-up is asked first because fillUpNotCostRes sets both flags. The free period
    // therefore starts to run down only once the fill-up is over.
    if (fillingUp_) {
        tickFillUp(dt, clock);
    } else if (notCost_) {
        tickNotCost(dt, clock);
    } else if (clock > lastClock_) {
        // At a speed of 4, a clock that moves from 10 to 12.5 adds 10.
        addBattleResource((clock - lastClock_) * static_cast<float>(speed_));
    } else {
        return;
    }
    // The clock is noted in the other two modes too. Otherwise the first regeneration after them
    // would pay out all the time they took at once.
    lastClock_ = clock;
}

void PlayerBattleData::tickFillUp(float dt, float clock) {
    fillUpElapsed_ += dt;
    // The step that passes the half second sets the limit itself, so neither rounding nor a long
    // step can miss it. From 40 to a limit of 100 the rate is 120 per second, which gives 70 after
    // 0.25 seconds.
    fillingUp_ = fillUpElapsed_ <= kFillUpTime;
    if (!fillingUp_) logPeriodEnd(clock);
    setBattleResource(fillingUp_ ? static_cast<int>(fillUpElapsed_ * fillUpRate_ + static_cast<float>(fillUpStart_))
                                 : limit_);
}

void PlayerBattleData::tickNotCost(float dt, float clock) {
    notCostRemaining_ -= dt;
    if (notCostRemaining_ < 0) {
        notCost_ = false;
        // Set to 0 so that the bar is not given a negative share. With 21 of the 42 seconds left
        // it gets 50.
        notCostRemaining_ = 0;
        logPeriodEnd(clock);
    }
    if (MonsterBar* bar = MonsterBar::shared()) {
        bar->updateClockPro(notCostRemaining_ / kNotCostTime * kPercent);
        if (!notCost_) bar->setClockProShow(false);
    }
}

void PlayerBattleData::setBattleResource(int amount) {
    resource_ = static_cast<float>(amount);
    showAmount(amount);
}

void PlayerBattleData::addBattleResource(float amount) {
    const bool spending = amount < 0;
    // This comes before the early return, so that spending that costs nothing still counts as used
    // for the stars.
    if (spending) StarEvaluationDataController::shared()->addUseResource(static_cast<int>(-amount));
    // A gain during a fill-up is let through, but the next fill-up step overwrites it with an
    // amount worked out from the elapsed time alone.
    if (notCost_ || (spending && fillingUp_)) return;
    resource_ = clampMinMax(resource_ + amount, 0, static_cast<float>(limit_));
    showAmount(getBattleRes());
}

void PlayerBattleData::calBattleResourceFillUp() {
    if (fillingUp_) return;
    fillUpRate_ = (static_cast<float>(limit_) - resource_) / kFillUpTime;
    // At or above the limit there is nothing to fill, and fillUpNotCostRes then goes straight into
    // its free period.
    if (fillUpRate_ <= 0) return;
    fillUpElapsed_ = 0;
    fillUpStart_ = getBattleRes();
    fillingUp_ = true;
    logLine("PlayerBattleData::calBattleResourceFillUp");
}

void PlayerBattleData::fillUpNotCostRes() {
    calBattleResourceFillUp();
    setNotCostRes(true);
    // Calling this again during a free period gives back the full time and does not add to it.
    resetNotCostResTime();
    if (MonsterBar* bar = MonsterBar::shared()) {
        bar->setClockProShow(true);
        bar->updateClockPro(kPercent);
    }
}

void PlayerBattleData::resetNotCostResTime() {
    notCostRemaining_ = kNotCostTime;
}

void PlayerBattleData::initCollectItemData(const LevelProductConfig* dropOutConfig) {
    collectedItems_.clear();
    if (!dropOutConfig) return;
    for (const auto& item : dropOutConfig->items) {
        // The entry with count 0 marks the id as collectable. Ids without one are not counted, and
        // getCollection skips those still at 0.
        if (item.isCollectionItem) collectedItems_[item.id] = 0;
    }
}

void PlayerBattleData::addCollectionItem(const std::string& id) {
    if (const auto item = collectedItems_.find(id); item != collectedItems_.end()) ++item->second;
}

void PlayerBattleData::getCollection(std::vector<std::string>& ids) const {
    for (const auto& [id, count] : collectedItems_) {
        if (count > 0) ids.push_back(id);
    }
}

void PlayerBattleData::addKillCarrer(int career) {
    HurtCarrerData::addTo(careers_, career, 1, 0);
}

void PlayerBattleData::addHurtCarrer(int career, int damage) {
    // The damage must not be negative, since the cast would turn -1 into a huge number.
    HurtCarrerData::addTo(careers_, career, 0, static_cast<unsigned int>(damage));
}

void PlayerBattleData::initMonsterData(const MonsterTypeExpData::Array& monsterRecords,
                                       const LockDataManager* lockManager) {
    monsterLevels_.clear();
    for (const MonsterTypeExpData* record : monsterRecords) {
        if (!record) continue;
        const int level = ConfigManager::shared()->getMonsterLevel(record->name, record->typeExp);
        // Both levels count from 0, so they compare directly. A locked type gets no entry, which
        // is what makes isCanUseMonster false.
        if (!lockManager || !lockManager->isMonsterLevelLock(record->name, level)) monsterLevels_[record->name] = level;
    }
}

int PlayerBattleData::getMonsterLevel(const std::string& name) const {
    const auto found = monsterLevels_.find(name);
    // 0 is also a real first level, so only isCanUseMonster can tell whether the type is usable.
    return found == monsterLevels_.end() ? 0 : found->second;
}

int PlayerBattleData::getMonsterLevel(int slotIndex) const {
    const ConfigManager& config = *ConfigManager::shared();
    const MonsterIndexConfig* type = config.getMonsterIndexConfig(slotIndex);
    return type && config.getMonsterUpgradeConfig(type->typeName) ? getMonsterLevel(type->typeName) : 0;
}

}  // namespace lanehold

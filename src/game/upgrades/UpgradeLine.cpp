/*
 * Gives soldiers, traps and the battle resource one common form, so that screens need not know
 * which table or record lies behind a row. at turns a tab and row into a lookup, which reads the
 * present level from the profile and describes it and the next one from the config tables. The
 * line copies those descriptions but keeps pointers into the profile, through which raise and
 * unlockEarly write.
 */
#include "game/upgrades/UpgradeLine.h"

#include <string_view>

#include "engine/base/Log.h"
#include "game/config/BattleResourceLevelConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterConfig.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/TrapConfig.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/UnlockController.h"
#include "game/shell/AnalyticsManager.h"

namespace lanehold {
namespace {

constexpr int kFirstLevel = 1;
// The two resource rows sit right after the first trap. at and rowOfTrap both rely on this,
// together with kResourceRows.
constexpr int kLimitRow = 1;
constexpr int kSpeedRow = 2;
constexpr const char* kBuildingSkin = "lv1";

/// Two decimals, or none for a whole number.
std::string attributeText(float value) {
    constexpr std::string_view kNoFraction = ".00";
    std::string text = formatText("%.2f", static_cast<double>(value));
    // The test is on the rounded text: 12.5 gives "12.50", while 12 gives "12" and 2.999 gives
    // "3".
    if (text.ends_with(kNoFraction)) text.resize(text.size() - kNoFraction.size());
    return text;
}

std::optional<UpgradeLevel::Attributes> attributesOf(const MonsterConfig* unit) {
    if (!unit) return std::nullopt;
    // The third attribute is left with an empty name, which marks it as unused.
    return UpgradeLevel::Attributes{{{unit->pathAttribute01, attributeText(unit->showAttribute01)},
                                     {unit->pathAttribute02, attributeText(unit->showAttribute02)}}};
}

std::optional<UpgradeLevel::Attributes> attributesOf(const TrapConfig* trap) {
    if (!trap) return std::nullopt;
    // A trap's values are passed on as they stand, without attributeText.
    return UpgradeLevel::Attributes{{{trap->pathAttribute01, trap->showAttribute01},
                                     {trap->pathAttribute02, trap->showAttribute02},
                                     {trap->pathAttribute03, trap->showAttribute03}}};
}

// The attributes are looked up by row.name, while row.typeName serves as the name for analytics.
UpgradeLevel describe(const MonsterUpgradeConfig& row, int level) {
    return {.nameKey = row.upgradeName,
            .instructionKey = row.instruction,
            .icon = row.image,
            .requirement = row.requirement,
            .price = row.upgradePrice,
            .cooldownSeconds = row.cooldownTime,
            .figure = {row.jsonPath, row.animName, row.skinName, row.scale, row.offside},
            .attributes = attributesOf(ConfigManager::shared()->getMonsterConfig(row.name)),
            .reportedName = row.typeName,
            .reportedLevel = level};
}

UpgradeLevel describe(const TrapUpgradeAttr& row, int level) {
    return {.nameKey = row.upgradeName,
            .instructionKey = row.instruction,
            .icon = row.buildIcon,
            .requirement = row.requirement,
            .price = row.upgradePrice,
            .cooldownSeconds = row.cooldownTime,
            .figure = {row.jsonPath, row.animName, kBuildingSkin, row.scale, row.offside},
            .attributes = attributesOf(ConfigManager::shared()->getTrapConfig(row.configName)),
            .reportedName = row.upgradeName,
            .reportedLevel = level};
}

// The resource has a single attribute, so the other two stay empty. The table has no name for
// analytics, so the caller supplies one, and the reported level is the row's own.
UpgradeLevel describe(const BattleResourceLevelItem& row, const char* reportedName) {
    return {.nameKey = row.levelName,
            .instructionKey = row.instruction,
            .icon = row.icon,
            .requirement = row.requirement,
            .price = row.price,
            .cooldownSeconds = row.cooldownTime,
            .figure = {row.jsonPath, row.animName, kBuildingSkin, row.scale, row.offside},
            .attributes = UpgradeLevel::Attributes{{{row.attriIcon, std::to_string(row.attribute)}}},
            .reportedName = reportedName,
            .reportedLevel = row.level};
}

}  // namespace

std::optional<UpgradeLine> UpgradeLine::ofSoldier(const std::string& typeName) {
    const ConfigManager* configs = ConfigManager::shared();
    MonsterTypeExpData* record = PlayerInfo::shared()->findMonsterData(typeName);
    const MonsterUpgradeConfigLevel* rows = configs->getMonsterUpgradeConfig(typeName);
    if (!record || !rows) return std::nullopt;
    // A soldier's level is not stored but worked out from its experience. getMonsterLevel counts
    // from 0, so a result of 2 means level 3.
    const int level = configs->getMonsterLevel(typeName, record->typeExp) + 1;
    const MonsterUpgradeConfig* row = rows->getConfig(level);
    if (!row) return std::nullopt;

    UpgradeLine line;
    line.kind_ = Kind::Soldier;
    line.level_ = level;
    line.atHighestLevel_ = level >= configs->getMonsterMaxLevel(typeName);
    line.current_ = describe(*row, level);
    // Without a row for the following level, next_ stays empty, and the callers must allow for
    // that.
    if (const MonsterUpgradeConfig* next = rows->getConfig(level + 1)) line.next_ = describe(*next, level + 1);
    // These point into the profile's record instead of copying it, so the record must outlive the
    // line.
    line.earlyUnlocks_ = &record->lockLevels;
    line.soldier_ = record;
    return line;
}

std::optional<UpgradeLine> UpgradeLine::ofTrap(const std::string& trapUpgradeID) {
    const ConfigManager* configs = ConfigManager::shared();
    TrapRecord* record = PlayerInfo::shared()->findTrapRecord(trapUpgradeID);
    if (!record) return std::nullopt;
    // A trap's level is stored as it is shown, counted from 1, so it needs no conversion.
    const int level = record->level;
    const TrapUpgradeAttr* row = configs->getTrapUpgradeAttr(trapUpgradeID, level);
    if (!row) return std::nullopt;

    UpgradeLine line;
    line.kind_ = Kind::Trap;
    line.level_ = level;
    line.atHighestLevel_ = level >= configs->getTrapMaxLevel(trapUpgradeID);
    line.current_ = describe(*row, level);
    if (const TrapUpgradeAttr* next = configs->getTrapUpgradeAttr(trapUpgradeID, level + 1)) {
        line.next_ = describe(*next, level + 1);
    }
    line.earlyUnlocks_ = &record->lockLevels;
    line.storedLevel_ = &record->level;
    return line;
}

// The limit and the speed differ only in table, counter and unlock list, so they share this
// lookup. The addresses of row and earlyUnlocks are kept in the line, so both must belong to the
// profile and not to a local variable.
std::optional<UpgradeLine> UpgradeLine::ofResource(const char* reportedName, ResourceTable table, int& row,
                                                   std::vector<int>& earlyUnlocks) {
    const ConfigManager* configs = ConfigManager::shared();
    const BattleResourceLevelItem* item = (configs->*table)(row);
    if (!item) return std::nullopt;
    const BattleResourceLevelItem* next = (configs->*table)(row + 1);

    UpgradeLine line;
    line.kind_ = Kind::Resource;
    // The counter starts from 0 and the shown level from 1: a counter of 0 is level 1, and its
    // next level is row 1 of the table.
    line.level_ = row + 1;
    line.atHighestLevel_ = !next;
    line.current_ = describe(*item, reportedName);
    if (next) line.next_ = describe(*next, reportedName);
    line.earlyUnlocks_ = &earlyUnlocks;
    line.storedLevel_ = &row;
    return line;
}

std::optional<UpgradeLine> UpgradeLine::at(int tab, int row) {
    const ConfigManager* configs = ConfigManager::shared();
    PlayerInfo* profile = PlayerInfo::shared();
    if (tab == Tab_Soldiers) {
        const MonsterIndexConfig* type = configs->getMonsterIndexConfig(row);
        return type ? ofSoldier(type->typeName) : std::nullopt;
    }
    // A tab other than the soldiers' is read as the buildings here, although rowCount gives 0 for
    // an unknown one.
    if (row == kLimitRow) {
        return ofResource("LimitLevel", &ConfigManager::getBattleResourceLimitItem, profile->battleResourceLimitLevel,
                          profile->limitLockLevels);
    }
    if (row == kSpeedRow) {
        return ofResource("SpeedLevel", &ConfigManager::getBattleResourceSpeedItem, profile->battleResourceSpeedLevel,
                          profile->speedLockLevels);
    }
    // Row 0 is trap 0, and rows past the resource skip its two places: row 3 is trap 1 and row 4
    // is trap 2.
    return ofTrap(configs->getTrapUpgradeID(row > kSpeedRow ? row - kResourceRows : 0));
}

int UpgradeLine::rowCount(int tab) {
    switch (tab) {
        case Tab_Soldiers: return ConfigManager::shared()->getMonsterTypeNum();
        case Tab_Buildings: return ConfigManager::shared()->getTrapNum() + kResourceRows;
        // A screen that has no tab yet, with a mode of -1, gets an empty list.
        default: return 0;
    }
}

int UpgradeLine::rowOfTrap(const std::string& trapUpgradeID) {
    const int entry = ConfigManager::shared()->getTrapIdx(trapUpgradeID);
    // The reverse of the step in at: trap 1 goes to row 3. Trap 0 stays at row 0, and a negative
    // result for an unknown trap passes through unchanged.
    return entry > 0 ? entry + kResourceRows : entry;
}

float UpgradeLine::experienceShare() const {
    return soldier_ ? ConfigManager::shared()->getMonsterExpProInLevel(soldier_->name, soldier_->typeExp) : 0;
}

bool UpgradeLine::isOpen(int number, const UpgradeLevel& level) const {
    // The number must be counted as unlockEarly stores it, which for the resource is one less than
    // the shown level.
    return UnlockController::isLevelOpen(number, *earlyUnlocks_, level.requirement, PlayerInfo::shared());
}

bool UpgradeLine::isFirstLevelLocked() const {
    // The resource has no first-level lock, and a line past level 1 is taken as owned without
    // asking for the requirement again.
    return kind_ != Kind::Resource && level_ == kFirstLevel && !isOpen(kFirstLevel, current_);
}

bool UpgradeLine::isLocked() const {
    // At the highest level there is no next_, so nothing further can be locked.
    return isFirstLevelLocked() || (next_ && !isOpen(nextLevelNumber(), *next_));
}

const UpgradeLevel* UpgradeLine::unlockTarget() const {
    // The result points into this line, so it must not be used after the line is gone.
    if (isFirstLevelLocked()) return &current_;
    return next_ ? &*next_ : nullptr;
}

void UpgradeLine::raise() const {
    if (!soldier_) {
        // Writes through to the profile while level_ keeps its old value. No upper limit is
        // checked here; buy is reached only after isAtHighestLevel.
        ++*storedLevel_;
        return;
    }
    const ConfigManager* configs = ConfigManager::shared();
    // Adds the distance between the two levels' thresholds. If they are 100 and 250, a soldier
    // with 130 goes to 280 and is still 30 into its level.
    soldier_->typeExp +=
        configs->getMonsterLevelExp(soldier_->name, level_ + 1) - configs->getMonsterLevelExp(soldier_->name, level_);
}

void UpgradeLine::unlockEarly() const {
    // A trap at level 1 whose first level is open stores 2, while the resource at shown level 1
    // stores 1, since its list counts from 0.
    earlyUnlocks_->push_back(isFirstLevelLocked() ? kFirstLevel : nextLevelNumber());
}

void UpgradeLine::reportPurchase(const std::string& place) const {
    // Only soldiers have soldier_ set, so traps and the resource are both reported as buildings.
    const auto report = soldier_ ? AnalyticsManager::onArmyLevleUpEvent : AnalyticsManager::onArchitectureLevleUpEvent;
    report(current_.price, current_.reportedName, current_.reportedLevel, place);
}

}  // namespace lanehold

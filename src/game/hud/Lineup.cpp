/*
 * Keeps a player's choice of traps or soldiers as table indices, and mirrors it as names in the
 * battle layer and the profile. Lineup holds the shared rules on limits, repeats and entries that
 * come anyway; the two subclasses supply the tables and the lists. loadFromProfile fills only the
 * indices and mends the profile, add and remove change indices and battle names together, and
 * storeInProfile copies both back. The battle layer and the profile must exist by then, as their
 * pointers are not tested.
 */
#include "game/hud/Lineup.h"

#include <algorithm>

#include "game/battle/LevelScene.h"
#include "game/battle/RoadLevelLayer.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/config/TrapUpgradeCfg.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/UnlockController.h"
#include "game/upgrades/UpgradeLine.h"

namespace lanehold {
namespace {

constexpr int kFirstLevel = 1;
constexpr int kSoldierUnlock = 0;
constexpr int kBuildingUnlock = 1;

// False when the list is full or has the entry already; the list is then unchanged.
template <class T>
bool appendIfRoom(std::vector<T>& list, const T& entry, std::size_t limit) {
    if (list.size() >= limit || std::ranges::find(list, entry) != list.end()) return false;
    list.push_back(entry);
    return true;
}

bool isFirstLevelLocked(const std::vector<int>& lockLevels, const std::string& requirement) {
    return !UnlockController::isLevelOpen(kFirstLevel, lockLevels, requirement, PlayerInfo::shared());
}

}  // namespace

void Lineup::loadFromProfile() {
    chosen_.clear();
    for (const int index : savedIndices()) {
        if (!nameOf(index).empty() && !isBroughtAnyway(index)) appendIfRoom(chosen_, index, limit_);
    }
    // Done before the comparison below: when the indices need no change, the function returns
    // there and the names are not rebuilt.
    if (const std::string anyway = broughtAnyway(); !anyway.empty()) std::erase(savedNames(), anyway);
    // With a limit of 4, known entries saved as 2, 5, 2 become 2, 5, so both saved lists are
    // rewritten.
    if (chosen_ == savedIndices()) return;

    // The name of a dropped entry would go into battle without a slot to take it back from.
    savedIndices() = chosen_;
    savedNames().clear();
    for (const int index : chosen_) savedNames().push_back(nameOf(index));
}

void Lineup::storeInProfile() const {
    savedIndices() = chosen_;
    savedNames() = battleNames();
}

bool Lineup::isChosen(int index) const {
    return std::ranges::find(chosen_, index) != chosen_.end();
}

bool Lineup::add(int index) {
    // chosen_ decides: if it refuses the index, the battle names are not touched.
    if (isBroughtAnyway(index) || !appendIfRoom(chosen_, index, limit_)) return false;
    appendIfRoom(battleNames(), nameOf(index), limit_);
    return true;
}

void Lineup::remove(int index) {
    std::erase(chosen_, index);
    std::erase(battleNames(), nameOf(index));
}

void Lineup::addByName(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const int index = indexOf(name);
        if (index < 0 || isBroughtAnyway(index)) continue;
        appendIfRoom(chosen_, index, limit_);
        appendIfRoom(battleNames(), name, limit_);
    }
}

bool Lineup::isBroughtAnyway(int index) const {
    const std::string anyway = broughtAnyway();
    // Without the test for empty, an unknown index, whose name is empty too, would count as
    // brought along by a lineup that brings nothing.
    return !anyway.empty() && nameOf(index) == anyway;
}

int TrapLineup::countOffers() const {
    return ConfigManager::shared()->getTrapNum();
}

std::optional<Lineup::Offer> TrapLineup::findOffer(int index) const {
    const ConfigManager* configs = ConfigManager::shared();
    const std::string upgradeID = nameOf(index);
    const TrapRecord* record = PlayerInfo::shared()->findTrapRecord(upgradeID);
    const TrapUpgradeAttr* first = configs->getTrapUpgradeAttr(upgradeID, kFirstLevel);
    if (!record || !first) return std::nullopt;

    // The owned level may have no row in the table; the first level's icon then stands in.
    const TrapUpgradeAttr* owned = configs->getTrapUpgradeAttr(upgradeID, record->level);
    return Offer{.icon = (owned ? owned : first)->buildIcon,
                 .slotIcon = first->buildIcon,
                 .level = record->level,
                 .locked = isFirstLevelLocked(record->lockLevels, first->requirement)};
}

void TrapLineup::aimEarlyUnlockAt(int index) const {
    // The popup counts in rows of the level-up screen.
    LevelScene::shared()->setLockPayIndex(index == 0 ? 0 : index + UpgradeLine::kResourceRows);
    LevelScene::shared()->setLockPayType(kBuildingUnlock);
}

std::string TrapLineup::broughtAnyway() const {
    return ConfigManager::shared()->getPlayerCampUID();
}

std::string TrapLineup::nameOf(int index) const {
    return ConfigManager::shared()->getTrapUpgradeID(index);
}

int TrapLineup::indexOf(const std::string& name) const {
    return ConfigManager::shared()->getTrapIdx(name);
}

// A reference to the battle layer's own list, so changes made through it reach the battle
// directly.
std::vector<std::string>& TrapLineup::battleNames() const {
    return RoadLevelLayer::shared()->getRoadSeletedTraps();
}

std::vector<int>& TrapLineup::savedIndices() const {
    return PlayerInfo::shared()->handTrapIdxs;
}

std::vector<std::string>& TrapLineup::savedNames() const {
    return PlayerInfo::shared()->roadSeletedTraps;
}

int SoldierLineup::countOffers() const {
    return ConfigManager::shared()->getMonsterTypeNum();
}

std::optional<Lineup::Offer> SoldierLineup::findOffer(int index) const {
    const ConfigManager* configs = ConfigManager::shared();
    const std::string typeName = nameOf(index);
    const MonsterTypeExpData* record = PlayerInfo::shared()->findMonsterData(typeName);
    const MonsterUpgradeConfigLevel* levels = configs->getMonsterUpgradeConfig(typeName);
    // A null levels gives a null first, so the test below covers both and levels can be used after
    // it.
    const MonsterUpgradeConfig* first = levels ? levels->getConfig(kFirstLevel) : nullptr;
    if (!record || !first) return std::nullopt;

    // The looked-up level is shifted by one: a result of 0 gives level 1.
    const int level = configs->getMonsterLevel(typeName, record->typeExp) + kFirstLevel;
    const MonsterUpgradeConfig* owned = levels->getConfig(level);
    const std::string& icon = (owned ? owned : first)->image;
    return Offer{.icon = icon,
                 .slotIcon = icon,
                 .level = level,
                 .locked = isFirstLevelLocked(record->lockLevels, first->requirement)};
}

// Soldiers need no row offset, unlike traps: the index is passed as it is.
void SoldierLineup::aimEarlyUnlockAt(int index) const {
    LevelScene::shared()->setLockPayIndex(index);
    LevelScene::shared()->setLockPayType(kSoldierUnlock);
}

std::string SoldierLineup::nameOf(int index) const {
    // An index without a row gives an empty name, which loadFromProfile drops.
    const MonsterIndexConfig* row = ConfigManager::shared()->getMonsterIndexConfig(index);
    return row ? row->typeName : std::string();
}

int SoldierLineup::indexOf(const std::string& name) const {
    return ConfigManager::shared()->getMicIdx(name);
}

std::vector<std::string>& SoldierLineup::battleNames() const {
    return RoadLevelLayer::shared()->getRoadSeletedSoldier();
}

std::vector<int>& SoldierLineup::savedIndices() const {
    return PlayerInfo::shared()->handSelSoldierIdxs;
}

std::vector<std::string>& SoldierLineup::savedNames() const {
    return PlayerInfo::shared()->roadSeletedSoldier;
}

}  // namespace lanehold

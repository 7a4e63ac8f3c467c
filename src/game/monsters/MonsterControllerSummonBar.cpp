// What the summon bar shows.

#include <string>
#include <vector>

#include "game/battle/RoadLevelLayer.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/core/Utility.h"
#include "game/hud/MonsterBar.h"
#include "game/monsters/MonsterController.h"
#include "game/monsters/MonsterManager.h"
#include "game/profile/BattleLevelDataManager.h"

namespace lanehold {
namespace {

/// The unit type in a slot: the player's choice when there is one, else the first types of the index. Null for none.
const std::string* typeInSlot(int slot) {
    RoadLevelLayer& battle = *RoadLevelLayer::shared();
    const std::vector<std::string>& chosen = battle.getRoadSeletedSoldier();
    // A choice by hand replaces the index types entirely: with three types chosen, slot 3 stays
    // empty and is not filled from the config.
    if (battle.isHandSelect() && !chosen.empty()) return slot < std::ssize(chosen) ? &chosen[slot] : nullptr;

    const auto* row = ConfigManager::shared()->getMonsterIndexConfig(slot);
    return row ? &row->typeName : nullptr;
}

/// False when this battle does not offer the type.
bool showOffer(MonsterBar& bar, int slot, const std::string& type) {
    BattleLevelDataManager& battle = *BattleLevelDataManager::shared();
    // Every refusal returns before the bar is touched, which leaves it to the caller to blank the
    // slot.
    if (!battle.isMonsterCanUse(type)) return false;
    const int level = battle.getMonsterLevel(type);
    if (battle.isMonsterLevelLock(type, level)) return false;
    const MonsterUpgradeConfig* row = ConfigManager::shared()->getMonsterUpgradeConfig(type, level);
    if (!row) return false;

    // A type that the level filters out is still shown, only marked as forbidden.
    const bool forbidden = isInArray(battle.getLevelAttribute()->monstersFilter, type);
    // Levels count from 0 in the data and from 1 on the bar, so level 0 is passed as 1.
    bar.setIndexInfo(slot, row->image, row->price, forbidden, level + 1);
    return true;
}

}  // namespace

void MonsterController::tickMonsterBuild(float now) {
    MonsterBar* bar = MonsterBar::shared();
    if (!bar) return;
    const MonsterManager& cooldowns = *MonsterManager::shared();
    for (int slot = 0; slot < MonsterBar::kSlotCount; ++slot) {
        // Empty and locked slots get no progress update.
        if (typeInSlot(slot) && !cooldowns.getLock(slot))
            bar->updateBuildProgress(slot, cooldowns.getProgress(slot, now));
    }
}

void MonsterController::updataMonsterUI() {
    MonsterBar* bar = MonsterBar::shared();
    if (!bar) return;
    for (int slot = 0; slot < MonsterBar::kSlotCount; ++slot) {
        const std::string* type = typeInSlot(slot);
        // A slot without an offer is written too, so that nothing it showed earlier stays on the
        // bar.
        if (!type || !showOffer(*bar, slot, *type)) bar->setIndexInfo(slot, "", 0, false, 1);
    }
}

}  // namespace lanehold

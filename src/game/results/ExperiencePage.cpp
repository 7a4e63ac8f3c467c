/*
 * Turns the experience that soldier types had before a battle and have now into bars that run
 * level by level. setOriginExp notes the old values, fill compares them with the profile and makes
 * the records, and advance then moves the rows on a shared clock. Records and slots are matched by
 * index alone, so the order of records_ must not change after fill. A type without a noted origin
 * gets no row, so setOriginExp has to come before fill.
 */
#include "game/results/ExperiencePage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ProgressTimer.h"
#include "game/config/ConfigManager.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/core/ResourceManager.h"
#include "game/profile/BattleLevelDataManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/results/BattleSummary.h"
#include "game/shell/BoundNodes.h"

namespace lanehold {
namespace {

constexpr const char* kBackBarPicture = "texture/GameResult.pkg/expProB.png";
constexpr const char* kFrontBarPicture = "texture/GameResult.pkg/expProF.png";
constexpr Vec2 kBarPosition{0, -10};
constexpr float kUnfilledShare = 0.5f;

void setShare(ProgressTimer* bar, float share) {
    if (bar) bar->setPercentage(share * 100);
}

ProgressTimer* addBar(Node& holder, const char* picture) {
    ProgressTimer* bar = ProgressTimer::createBar(ResourceManager::shared()->createSpriteByImagePath(picture));
    setShare(bar, kUnfilledShare);
    bar->setPosition(kBarPosition);
    holder.addChild(bar);
    return bar;
}

}  // namespace

bool ExperiencePage::bindMember(const MemberBinding& member) {
    return member.to("monsterIcon", slots_, &Slot::icon) || member.to("lvIcon", slots_, &Slot::levelUpIcon) ||
           member.to("lvLockIcon", slots_, &Slot::lockIcon) ||
           member.to("monsterExpProNode", slots_, &Slot::barHolder) ||
           member.to("addExpLabel", slots_, &Slot::gainLabel) || member.to("lv", slots_, &Slot::levelLabel);
}

// A second call would add another pair of bars to each holder, and the slot would lose track of
// the first pair.
void ExperiencePage::buildBars() {
    for (Slot& slot : slots_) {
        if (!slot.barHolder) continue;
        slot.backBar = addBar(*slot.barHolder, kBackBarPicture);
        slot.frontBar = addBar(*slot.barHolder, kFrontBarPicture);
    }
}

// Copies the numbers, so later gains in the profile do not move the starting point. Names from
// earlier calls that are missing here keep their old value.
void ExperiencePage::setOriginExp(const std::map<std::string, MonsterTypeExpData*>& records) {
    for (const auto& [name, record] : records) {
        if (record) originExp_[name] = record->typeExp;
    }
}

void ExperiencePage::fill() {
    const BattleLevelDataManager* battle = BattleLevelDataManager::shared();
    records_.clear();
    for (const Slot& slot : slots_) {
        showIfBound(slot.levelUpIcon, false);
        showIfBound(slot.lockIcon, false);
    }
    // Has to come before the rows are filled, because fillSlot reads these locks through isLocked.
    battle->getMonsterLvUpLockData(levelUpLocks_);

    const MonsterTypeExpData::Array& types = PlayerInfo::shared()->monsterDatas;
    std::size_t shown = 0;
    // Looks at no more types than there are slots, which keeps records_.size() a valid slot index
    // below.
    for (std::size_t i = 0; i < std::min(types.size(), slots_.size()); ++i) {
        const MonsterTypeExpData& type = *types[i];
        const auto origin = originExp_.find(type.name);
        if (!battle->isMonsterCanUse(type.name) || origin == originExp_.end()) continue;
        ++shown;
        if (!ConfigManager::shared()->getMonsterUpgradeConfig(type.name)) continue;
        // The size before the push is the index of the new record, so a skipped type leaves no gap
        // between records and slots.
        records_.push_back(fillSlot(slots_[records_.size()], type, origin->second));
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        showIfBound(slots_[i].icon, i < shown);
        showIfBound(slots_[i].barHolder, i < shown);
    }

    time_ = 0;
    longestGain_ = 0;
    for (const monsterProData& record : records_) longestGain_ = std::max(longestGain_, record.gain);
    for (const auto& [name, locked] : levelUpLocks_) std::printf("\n lock monster exp:%s : %d", name.c_str(), locked);
}

ExperiencePage::monsterProData ExperiencePage::fillSlot(const Slot& slot, const MonsterTypeExpData& type,
                                                        int originExp) const {
    const ConfigManager* configs = ConfigManager::shared();
    const int startLevel = configs->getMonsterLevel(type.name, originExp) + 1;
    const int endLevel = configs->getMonsterLevel(type.name, type.typeExp) + 1;
    const int gainedExp = type.typeExp - originExp;
    monsterProData record{.typeName = type.name,
                          .startProgress = configs->getMonsterExpProInLevel(type.name, originExp)};

    showLevel(slot, type.name, startLevel);
    showIfBound(slot.gainLabel, gainedExp > 0);
    if (!softAssert(endLevel >= startLevel, "monster exp error!")) std::puts("monster exp error!");
    if (gainedExp > 0) {
        std::printf("\nadd exp %s : %d", type.name.c_str(), gainedExp);
        showText(slot.gainLabel, formatText("+%d", gainedExp));
        record.startLevel = startLevel;
        record.endProgress = configs->getMonsterExpProInLevel(type.name, type.typeExp);
        // Level 2 at 0.75 to level 4 at 0.25 gives 2 + 0.25 - 0.75 = 1.5 levels, so that bar runs
        // for 1.5 seconds.
        record.gain = static_cast<float>(endLevel - startLevel) + record.endProgress - record.startProgress;
    }
    // A bar that will not move shows its lock at once; a moving one waits for showFinished.
    showIfBound(slot.lockIcon, record.startLevel == kStill && isLocked(type.name));
    setShare(slot.backBar, record.startProgress);
    setShare(slot.frontBar, record.startProgress);
    return record;
}

bool ExperiencePage::advance(float dt) {
    const float previousTime = time_;
    time_ += dt;
    const bool arrived = time_ >= longestGain_;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].startLevel != kStill) advanceSlot(slots_[i], records_[i], previousTime);
        if (arrived) showFinished(slots_[i], records_[i].typeName);
    }
    return arrived;
}

// Adds the elapsed time to the starting share; the whole part of the sum is the number of levels
// passed. From level 2 at 0.75, after 1.5 seconds the sum is 2.25: level 2 + 2 = 4 and a bar at
// 0.25.
void ExperiencePage::advanceSlot(const Slot& slot, monsterProData& record, float previousTime) const {
    const float progress = record.startProgress + std::min(record.gain, time_);
    const int level = record.startLevel + static_cast<int>(progress);
    // The old time needs no clamp: a row whose gain was already exceeded is kStill and is not
    // advanced again.
    const bool levelChanged = level != record.startLevel + static_cast<int>(record.startProgress + previousTime);
    setShare(slot.backBar, progress - std::floor(progress));
    if (levelChanged) {
        showLevel(slot, record.typeName, level);
        // The front bar marks the share held before the battle, which belongs to the first level
        // only.
        setShare(slot.frontBar, 0);
        showIfBound(slot.levelUpIcon, true);
    }
    if (record.gain < time_) {
        showFinished(slot, record.typeName);
        record.startLevel = kStill;
    }
}

void ExperiencePage::showLevel(const Slot& slot, const std::string& typeName, int level) {
    showText(slot.levelLabel, formatText("LV.%d", level));
    // Rows start at 0, so level 1 reads row 0; without a row the icon keeps its picture.
    if (const MonsterUpgradeConfig* row = ConfigManager::shared()->getMonsterUpgradeConfig(typeName, level - 1)) {
        ResourceManager::shared()->updateSpriteTextureByImagePath(slot.icon, row->image);
    }
}

void ExperiencePage::showFinished(const Slot& slot, const std::string& typeName) const {
    showIfBound(slot.levelUpIcon, !isLocked(typeName));
    showIfBound(slot.lockIcon, isLocked(typeName));
}

// A type missing from the map counts as unlocked.
bool ExperiencePage::isLocked(const std::string& typeName) const {
    const auto found = levelUpLocks_.find(typeName);
    return found != levelUpLocks_.end() && found->second;
}

}  // namespace lanehold

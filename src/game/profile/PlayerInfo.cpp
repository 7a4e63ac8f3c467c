/*
 * Answers questions about campaign progress, results and enemy statistics, and updates them, by
 * searching the record lists that the profile holds. The current level in `battleLevel` is the
 * shared state: unlocking, recording a win and adding battle statistics all read it.
 * `calNextLevel` overwrites it and moves only to a stage that is already open, so it belongs after
 * the others. Nothing here writes to disk; changes last only once `saveData` runs.
 */
#include "game/profile/PlayerInfo.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelDifficulty.h"
#include "game/core/Utility.h"

namespace lanehold {
namespace {

constexpr std::array kDifficulties{LD_Easy, LD_Normal, LD_Hard};

bool levelExists(int big, int small, int dif) {
    return ConfigManager::shared()->isCorrectLevelNum(big, small, dif);
}

}  // namespace

PlayerInfo* PlayerInfo::shared() {
    // Built on the first call and kept for the whole run. Loading assigns into this same object,
    // so the pointer stays valid across a load.
    static PlayerInfo profile;
    return &profile;
}

// Although the method is const, the record it gives is the live one: a write through it changes
// the profile.
TrapRecord* PlayerInfo::findTrapRecord(const std::string& trapUpgradeID) const {
    return findRecord(trapRecords, &TrapRecord::trapUpgradeID, trapUpgradeID);
}

MonsterTypeExpData* PlayerInfo::findMonsterData(const std::string& typeName) const {
    return findRecord(monsterDatas, &MonsterTypeExpData::name, typeName);
}

int PlayerInfo::getTrapBuildLevel(const std::string& id) const {
    const TrapRecord* record = findTrapRecord(id);
    return record ? record->level : 1;
}

int PlayerInfo::getCampLevel() const {
    // The camp is kept as an ordinary trap record under an id from the configuration, so it too
    // counts as level 1 without a record.
    return getTrapBuildLevel(ConfigManager::shared()->getPlayerCampUID());
}

int PlayerInfo::getOnBattleLevel() const {
    // Entry n - 1 is the number of stages before chapter n: stage 2 of chapter 3 gives 13 + 2 =
    // 15. A chapter outside 1 to 6 gives 0.
    constexpr std::array kStagesBeforeChapter{0, 5, 13, 26, 36, 45};
    const int big = battleLevel->bigLevel;
    if (big < 1 || big > std::ssize(kStagesBeforeChapter)) return 0;
    return kStagesBeforeChapter[big - 1] + battleLevel->smallLevel;
}

const PlayerLevelProgress* PlayerInfo::findStage(int big, int small) const {
    for (const PlayerGameProgress* chapter : playerGameProgress) {
        if (!chapter || chapter->bigLevel != big) continue;
        // A chapter entry without the stage does not end the search, so a later entry with the
        // same chapter number is still looked at.
        if (const auto* stage = findRecord(chapter->playerLevelProgress, &PlayerLevelProgress::smallLevel, small))
            return stage;
    }
    return nullptr;
}

int PlayerInfo::maxDifInLevel(int big, int small) const {
    const PlayerLevelProgress* stage = findStage(big, small);
    return stage ? stage->openDif : -1;
}

bool PlayerInfo::bLevelDifCanBattle(int big, int small, int dif) const {
    const PlayerLevelProgress* stage = findStage(big, small);
    // One number stands for a whole range: a stage open at hard can be fought at easy and normal
    // too.
    return stage && stage->openDif >= dif;
}

// Adds without looking for an existing entry, so callers first make sure that the chapter is not
// there.
void PlayerInfo::openChapter(int big, int openDif) {
    PlayerGameProgress* chapter = playerGameProgress.emplace_back(oo::makeObject<PlayerGameProgress>());
    chapter->bigLevel = big;
    chapter->addStage(1, openDif);
}

void PlayerInfo::unLockSmallLevel(int big, int small, int dif) {
    for (PlayerGameProgress* chapter : playerGameProgress) {
        if (!chapter || chapter->bigLevel != big) continue;
        if (auto* stage = findRecord(chapter->playerLevelProgress, &PlayerLevelProgress::smallLevel, small)) {
            // Taking the larger value keeps progress from shrinking: a request for normal leaves a
            // stage that is open at hard as it is.
            stage->openDif = std::max(stage->openDif, dif);
            return;
        }
        if (dif == LD_Easy) return chapter->addStage(small, LD_Easy);
    }
    // An easy request gets here only when no entry has this chapter number, because the loop
    // returns otherwise. That prevents a second entry for the chapter.
    if (small == 1 && dif == LD_Easy) openChapter(big, LD_Easy);
}

void PlayerInfo::unLockLevelProgress() {
    const auto open = [this](int big, int small, int dif) {
        if (!bLevelDifCanBattle(big, small, dif)) unLockSmallLevel(big, small, dif);
    };
    const int big = battleLevel->bigLevel;
    const int small = battleLevel->smallLevel;
    // A win at normal opens only hard on the same stage, and a win at hard opens nothing. Only an
    // easy win goes on to the next stage.
    if (battleLevel->levelDifficulty == LD_Normal) open(big, small, LD_Hard);
    if (battleLevel->levelDifficulty != LD_Easy) return;

    open(big, small, LD_Normal);
    // The next chapter is tried only when this one has no further stage: if chapter 1 ends at
    // stage 5, winning 1-5 opens 2-1.
    if (levelExists(big, small + 1, LD_Easy)) {
        open(big, small + 1, LD_Easy);
    } else if (levelExists(big + 1, 1, LD_Easy)) {
        open(big + 1, 1, LD_Easy);
    }
}

void PlayerInfo::calNextLevel() {
    const auto moveTo = [this](int big, int small, int wantedDif) {
        // Lowers the difficulty to what is open there: coming from hard to a stage open only at
        // easy gives easy. A closed stage yields -1, which is logged and leaves the current level
        // unchanged.
        const int dif = std::min(wantedDif, maxDifInLevel(big, small));
        if (dif < LD_Easy) return logLine("unlock level error!!!!!");
        battleLevel->set(big, small, dif);
    };
    const int big = battleLevel->bigLevel;
    const int small = battleLevel->smallLevel;
    const int dif = battleLevel->levelDifficulty;
    // This asks whether the campaign has the stage, not whether it is open; `moveTo` checks that.
    // A new chapter starts at easy whatever was played before, and after the last stage nothing
    // changes.
    if (levelExists(big, small + 1, dif)) {
        moveTo(big, small + 1, dif);
    } else if (levelExists(big + 1, 1, LD_Easy)) {
        moveTo(big + 1, 1, LD_Easy);
    }
}

StarCollectionData* PlayerInfo::findResult(int big, int small, int dif) const {
    for (StarCollectionData* result : starCollectionDatas) {
        if (result && result->bigLevel == big && result->smallLevel == small && result->levelDifficulty == dif)
            return result;
    }
    return nullptr;
}

void PlayerInfo::calStarCollection(const std::vector<std::string>& names, int stars, int pro1, int pro2, int pro3,
                                   bool& isNew) {
    StarCollectionData* result =
        findResult(battleLevel->bigLevel, battleLevel->smallLevel, battleLevel->levelDifficulty);
    if (!result) {
        result = starCollectionDatas.emplace_back(oo::makeObject<StarCollectionData>());
        result->bigLevel = battleLevel->bigLevel;
        result->smallLevel = battleLevel->smallLevel;
        result->levelDifficulty = battleLevel->levelDifficulty;
        isNew = true;
    }
    // An equal result also replaces the three values, so they belong to the latest of the best
    // wins. With 2 stars on record, a win with 1 changes none of the four.
    if (stars >= result->starNum) {
        result->starNum = stars;
        result->firstStarPro = pro1;
        result->secondStarPro = pro2;
        result->thirdStarPro = pro3;
    }
    // Items count even when the stars were fewer. Names already held are skipped, so {a} plus {a,
    // b, b} becomes {a, b}.
    for (const std::string& name : names) {
        if (!isInArray(result->collection, name)) result->collection.push_back(name);
    }
}

int PlayerInfo::getLevelStarNum(int big, int small, int dif) const {
    const StarCollectionData* result = findResult(big, small, dif);
    return result ? result->starNum : 0;
}

int PlayerInfo::getLevelStarNum(int big, int small) const {
    int stars = 0;
    for (const int dif : kDifficulties) stars += getLevelStarNum(big, small, dif);
    return stars;
}

int PlayerInfo::getLevelCollectionNum(int big, int small, int dif) const {
    const StarCollectionData* result = findResult(big, small, dif);
    return result ? static_cast<int>(result->collection.size()) : 0;
}

int PlayerInfo::getLevelCollectionNum(int big, int small) const {
    int items = 0;
    // An item found at two difficulties counts twice here, unlike in `getCollectionNum`, where the
    // set drops repeats.
    for (const int dif : kDifficulties) items += getLevelCollectionNum(big, small, dif);
    return items;
}

void PlayerInfo::getCollection(int big, int small, int dif, std::vector<std::string>& items) const {
    if (const StarCollectionData* result = findResult(big, small, dif))
        items.insert(items.end(), result->collection.begin(), result->collection.end());
}

int PlayerInfo::getCollectionNum() const {
    std::set<std::string> items;
    for (const StarCollectionData* result : starCollectionDatas) {
        if (result) items.insert(result->collection.begin(), result->collection.end());
    }
    return static_cast<int>(items.size());
}

bool PlayerInfo::isCollection(const std::string& name) const {
    return std::ranges::any_of(starCollectionDatas, [&](const StarCollectionData* result) {
        return result && isInArray(result->collection, name);
    });
}

int PlayerInfo::getCollectionStarNum(int dif) const {
    int stars = 0;
    for (const StarCollectionData* result : starCollectionDatas) {
        if (result && result->levelDifficulty == dif) stars += result->starNum;
    }
    return stars;
}

int PlayerInfo::getSmallLevelNumCollectionStarNum(int dif, int stars) const {
    // Keyed by chapter and stage, so repeated records of one stage count once. A stage without a
    // record is not counted, even when `stars` is 0.
    std::set<std::pair<int, int>> stages;
    for (const StarCollectionData* result : starCollectionDatas) {
        if (result && result->levelDifficulty == dif && result->starNum == stars)
            stages.emplace(result->bigLevel, result->smallLevel);
    }
    return static_cast<int>(stages.size());
}

void PlayerInfo::addHurtCarrerData(int dif, int career, int kills, unsigned int damage) {
    HurtCarrerData::addTo(findOrAddRecord(hurtDatas, &HurtData::difficulty, dif)->hurtCarrerDatas, career, kills,
                          damage);
}

void PlayerInfo::addHurtCarrerDatas(const HurtCarrerData::Array& records) {
    for (const HurtCarrerData* record : records) {
        // The difficulty is read from the current level, so this must run before `calNextLevel`,
        // which may change it.
        if (record) addHurtCarrerData(battleLevel->levelDifficulty, record->carrer, record->killNum, record->hurtNum);
    }
}

const HurtCarrerData* PlayerInfo::findCareer(int dif, int career) const {
    const HurtData* statistics = findRecord(hurtDatas, &HurtData::difficulty, dif);
    return statistics ? findRecord(statistics->hurtCarrerDatas, &HurtCarrerData::carrer, career) : nullptr;
}

int PlayerInfo::getKillCarrerNum(int dif, int career) const {
    const HurtCarrerData* record = findCareer(dif, career);
    return record ? record->killNum : 0;
}

int PlayerInfo::getHurtCarrerNum(int dif, int career) const {
    const HurtCarrerData* record = findCareer(dif, career);
    // The cap is applied while the number is still unsigned; 3000000000 gives 2147483647 instead
    // of turning negative in the cast.
    return record ? static_cast<int>(std::min<unsigned int>(record->hurtNum, std::numeric_limits<int>::max())) : 0;
}

}  // namespace lanehold

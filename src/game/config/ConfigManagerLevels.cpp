/*
 * Loads the chapters and the files their levels name, then answers questions about levels, stars,
 * collections and progress. The level info table comes first: it gives the number of chapters and
 * the path of each one. Each chapter's rows then pull in waves, drops, cards and talks, which are
 * stored by path. Chapters are stored by path too, so a lookup by chapter number first asks the
 * level info table for the path. Chapter numbers count from 1.
 */
#include <algorithm>
#include <array>
#include <iterator>

#include "game/config/BattleResourcesConfig.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelAttributeConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/LevelInfoConfig.h"
#include "game/config/LevelProductConfig.h"
#include "game/config/Lookup.h"
#include "game/config/TableFiles.h"
#include "game/config/TalkConfig.h"

namespace lanehold {

namespace {

constexpr int kStarsPerLevel = 3;

void readWaves(LevelConfig* waves, const CSVTable& table) {
    loadLevelConfig(table, waves);
}

// Shared lookup behind the existence test and the collection count. It is null if the chapter is
// not loaded or has no row for this small level and difficulty.
const LevelAttributeItem* findLevel(const ConfigManager& config, int bigLevel, int smallLevel, int difficulty) {
    const LevelAttributeConfig* chapter = config.getLevelAttributeCfg(bigLevel);
    return chapter ? chapter->getLevelAttributeItem(smallLevel, difficulty) : nullptr;
}

template <class Count>
int sumOverDifficulties(Count count) {
    return count(LD_Easy) + count(LD_Normal) + count(LD_Hard);
}

// Loads what one level row refers to. The wave, drop and resource paths are required and go
// through unchecked, while an empty card, win talk or lose talk path means the level has none.
void loadFilesOfLevel(ConfigManager& config, const LevelAttributeItem& level) {
    config.loadLevelConfig(level.enemyProductCfg);
    config.loadLevelProductConfig(level.normalDropOutCfg);
    config.loadBattleResourcesConfig(level.resourceDropOutCfg);
    if (!level.cardCfg.empty()) config.loadCardConfig(level.cardCfg);
    for (const std::string& talk : level.talkCfg) config.loadTalkConfig(talk);
    if (!level.winTalk.empty()) config.loadTalkConfig(level.winTalk);
    if (!level.loseTalk.empty()) config.loadTalkConfig(level.loseTalk);
}

}  // namespace

void ConfigManager::loadLevelInfoCfg() {
    loadTable(levelInfo_, "level/levelInfo.csv");
    // Must follow the line above, since chapterCount and chapterPath read levelInfo_; in the other
    // order a first load would find 0 chapters.
    loadLevelAttributeConfig();
}

void ConfigManager::loadLevelAttributeConfig() {
    for (int bigLevel = 1; bigLevel <= chapterCount(); ++bigLevel) {
        const std::string path = chapterPath(bigLevel);
        // A chapter without a path is skipped, because the overload called here would otherwise
        // add an entry under an empty key and raise the chapter total used by isLastSmallLevel.
        if (!path.empty()) loadLevelAttributeConfig(path);
    }
}

void ConfigManager::loadLevelAttributeConfig(const std::string& path) {
    // Binds to the map slot, creating it if needed, so that loadTable fills the stored chapter
    // itself.
    ObjRef<LevelAttributeConfig>& chapter = chapters_[path];
    loadTable(chapter, path);
    for (const auto& [smallLevel, rows] : chapter->getCfg()) {
        for (const LevelAttributeItem& level : rows) loadFilesOfLevel(*this, level);
    }
}

void ConfigManager::loadLevelConfig(const std::string& path) {
    loadTableOnce(waveFiles_, path, readWaves);
}

void ConfigManager::loadCardConfig(const std::string& path) {
    // Card files go through the same reader as wave files but into their own map, so
    // getLevelConfig does not find a path loaded here.
    loadTableOnce(cardFiles_, path, readWaves);
}

void ConfigManager::loadLevelProductConfig(const std::string& path) {
    loadTableOnce(collections_, path, &LevelProductConfig::loadItemCfg);
}

void ConfigManager::loadBattleResourcesConfig(const std::string& path) {
    loadTableOnce(resourceDrops_, path, &BattleResourcesConfig::loadItemCfg);
}

void ConfigManager::loadTalkConfig(const std::string& path) {
    // Several levels may name the same talk file; without this test a second load would append its
    // rows again.
    if (talks_.contains(path)) return;
    const CSVTable table = openTable(path);
    for (int row = CSVTable::kFirstDataRow; row < table.getRows(); ++row) {
        // The map entry appears with the first data row, so a file without data rows leaves none
        // and is opened again on the next call.
        talks_[path].emplace_back(TalkConfig::create())->loadCfg(table, row);
    }
}

const LevelConfig* ConfigManager::getLevelConfig(const std::string& path) const {
    return findRecord(waveFiles_, path);
}

const LevelConfig* ConfigManager::getCardConfig(const std::string& path) const {
    return findRecord(cardFiles_, path);
}

const LevelProductConfig* ConfigManager::getProductCfg(const std::string& path) const {
    return findRecord(collections_, path);
}

const BattleResourcesConfig* ConfigManager::getBattleResourcesCfg(const std::string& path) const {
    return findRecord(resourceDrops_, path);
}

const std::vector<ObjRef<TalkConfig>>* ConfigManager::getTalkConfigs(const std::string& path) {
    // Talks load on demand here, which is why this getter is not const.
    loadTalkConfig(path);
    return findValue(talks_, path);
}

int ConfigManager::chapterCount() const {
    return levelInfo_ ? levelInfo_->getLevelNum() : 0;
}

std::string ConfigManager::chapterPath(int bigLevel) const {
    std::string path;
    if (levelInfo_) levelInfo_->getInfo(bigLevel, path);
    return path;
}

const LevelAttributeConfig* ConfigManager::getLevelAttributeCfg(const std::string& path) const {
    return findRecord(chapters_, path);
}

const LevelAttributeConfig* ConfigManager::getLevelAttributeCfg(int bigLevel) const {
    return findLink(chapters_, chapterPath(bigLevel));
}

void ConfigManager::getBigLevelTitle(int bigLevel, std::string& title) const {
    if (levelInfo_) levelInfo_->getTitle(bigLevel, title);
}

bool ConfigManager::isCorrectLevelNum(int bigLevel, int smallLevel, int difficulty) const {
    return findLevel(*this, bigLevel, smallLevel, difficulty) != nullptr;
}

bool ConfigManager::isLastSmallLevel(int bigLevel, int smallLevel) const {
    // Compares the chapter number with the count of loaded chapters. That works while chapters are
    // numbered from 1 without gaps and each has its own path: with 5 loaded, chapter 5 is the
    // last.
    return isCorrectLevelNum(bigLevel, smallLevel, LD_Easy) && bigLevel == std::ssize(chapters_) &&
           smallLevel == getSmallLevelNum(bigLevel);
}

int ConfigManager::getSmallLevelNum(int bigLevel) const {
    const LevelAttributeConfig* chapter = getLevelAttributeCfg(bigLevel);
    return chapter ? chapter->getSmallLevelNum() : 0;
}

void ConfigManager::getSmallLevelId(int bigLevel, int smallLevel, std::string& levelId) const {
    if (const LevelAttributeConfig* chapter = getLevelAttributeCfg(bigLevel)) {
        chapter->getSmallLevelID(smallLevel, levelId);
    }
}

bool ConfigManager::getSmallLevelIndex(const std::string& levelId, int& bigLevel, int& smallLevel) const {
    for (int number = 1; number <= chapterCount(); ++number) {
        const LevelAttributeConfig* chapter = getLevelAttributeCfg(number);
        // Chapters are searched in number order and the first match wins. bigLevel is written only
        // on a match.
        if (!chapter || !chapter->getSmallLevelIndex(levelId, smallLevel)) continue;
        bigLevel = number;
        return true;
    }
    return false;
}

int ConfigManager::getLevelStarNum(int bigLevel, int smallLevel, int difficulty) const {
    // Stars are counted per difficulty that exists: a level present on all three gives 9 in the
    // sum below, one present on two gives 6.
    return isCorrectLevelNum(bigLevel, smallLevel, difficulty) ? kStarsPerLevel : 0;
}

int ConfigManager::getLevelStarNum(int bigLevel, int smallLevel) const {
    return sumOverDifficulties([&](int difficulty) { return getLevelStarNum(bigLevel, smallLevel, difficulty); });
}

int ConfigManager::getLevelCollectionNum(int bigLevel, int smallLevel, int difficulty) const {
    const LevelAttributeItem* level = findLevel(*this, bigLevel, smallLevel, difficulty);
    // The level row names its collection file, so the count needs both the chapter and that file
    // to be loaded.
    const LevelProductConfig* collection = level ? getProductCfg(level->normalDropOutCfg) : nullptr;
    return collection ? collection->getCollectionNum() : 0;
}

int ConfigManager::getLevelCollectionNum(int bigLevel, int smallLevel) const {
    return sumOverDifficulties([&](int difficulty) { return getLevelCollectionNum(bigLevel, smallLevel, difficulty); });
}

void ConfigManager::getNextLevel(int bigLevel, int smallLevel, int difficulty, int& outBig, int& outSmall,
                                 int& outDifficulty) const {
    // Start from the current level, so that a caller at the very end gets the same level back.
    outBig = bigLevel;
    outSmall = smallLevel;
    outDifficulty = difficulty;
    const LevelAttributeConfig* chapter = getLevelAttributeCfg(bigLevel);
    if (chapter && chapter->getNextSmallLevel(smallLevel, difficulty, outSmall, outDifficulty)) return;
    // Reached when the chapter has no further level. The next chapter starts at small level 1 on
    // easy, whatever difficulty was played.
    if (!getLevelAttributeCfg(bigLevel + 1)) return;
    outBig = bigLevel + 1;
    outSmall = 1;
    outDifficulty = LD_Easy;
}

bool ConfigManager::getNextLevel(int bigLevel, int smallLevel, int difficulty, int& outBig, int& outSmall) const {
    outBig = bigLevel;
    outSmall = smallLevel;
    const LevelAttributeConfig* chapter = getLevelAttributeCfg(bigLevel);
    if (chapter && chapter->getNextSmallLevel(smallLevel, difficulty, outSmall)) return true;
    // At the end of the last chapter this overload reports false, whereas the one with
    // outDifficulty gives no such signal.
    if (!getLevelAttributeCfg(bigLevel + 1)) return false;
    outBig = bigLevel + 1;
    outSmall = 1;
    return true;
}

// Updates the caller's stored progress after a level. furthestBig and the three progress values
// are read as well as written, so they must hold the saved state on entry.
void ConfigManager::getUnLockLevelProgress(int bigLevel, int smallLevel, int difficulty, int& furthestBig,
                                           int& progress0, int& progress1, int& progress2) const {
    int nextBig = 0;
    int nextSmall = 0;
    int nextDifficulty = 0;
    getNextLevel(bigLevel, smallLevel, difficulty, nextBig, nextSmall, nextDifficulty);

    // Entering a new chapter restarts the counters at 1, 0, 0: its first level is open on the
    // first difficulty only. Replaying the end of an older chapter does not get here, as nextBig
    // is then no greater than furthestBig.
    if (nextBig > furthestBig) {
        furthestBig = nextBig;
        progress0 = 1;
        progress1 = progress2 = 0;
    } else if (nextBig == bigLevel && bigLevel == furthestBig) {
        // Indexed by difficulty value, so the values up to kLevelDifficultyCount must match these
        // three slots in order.
        const std::array progress{&progress0, &progress1, &progress2};
        for (int each = LD_Easy; each < kLevelDifficultyCount; ++each) {
            int& furthest = *progress[each];
            // Lower difficulties advance along with the played one, and max keeps a replay from
            // moving progress back. From 4, 1, 0, finishing small level 1 on difficulty 1 with
            // next level 2 gives 4, 2, 1.
            if (each <= difficulty) furthest = std::max(furthest, nextSmall);
            // The first stage opens the next difficulty.
            if (each == difficulty + 1 && smallLevel == 1 && furthest == 0) furthest = 1;
        }
    }
}

}  // namespace lanehold

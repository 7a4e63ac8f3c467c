#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelDifficulty.h"
#include "game/config/MonsterUpgradeConfig.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/SavePlayerInfo.h"
#include "object/ObjectFile.h"
#include "object/VFileSystemEngine.h"

namespace lanehold {
namespace {

constinit PlayerInfo::SaveFilter saveFilter = nullptr;

/// A counter of the live profile and its masked twin in the saved one.
struct SavedCounter {
    SafeNum PlayerInfo::*live;
    int SavePlayerInfo::*masked;
};

/// The box and slot-machine timers are left out: they start from 0 in every run.
constexpr SavedCounter kSavedCounters[] = {
    {&PlayerInfo::diamondNum, &SavePlayerInfo::diamondNum},
    {&PlayerInfo::costDiamond, &SavePlayerInfo::costDiamond},
    {&PlayerInfo::diamondDropOutTime, &SavePlayerInfo::diamondDropOutTime},
    {&PlayerInfo::advertisementTime, &SavePlayerInfo::advertisementTime},
    {&PlayerInfo::trapNextUpgradeTime, &SavePlayerInfo::trapNextUpgradeTime},
    {&PlayerInfo::trapUpgradeCooldownTime, &SavePlayerInfo::trapUpgradeCooldownTime},
    {&PlayerInfo::soldierUpgradeCoolTime, &SavePlayerInfo::soldierUpgradeCoolTime},
    {&PlayerInfo::redBtnTimes, &SavePlayerInfo::redBtnTimes},
    {&PlayerInfo::goldBtnTimes, &SavePlayerInfo::goldBtnTimes},
};

constexpr const char* kXml = ".xml";
constexpr const char* kBin = ".bin";

std::string profilePath(const std::string& ending) {
    return files::writablePath() + "playerInfo" + ending;
}

/// No profile comes near this; a bigger file is damage, and is not read.
constexpr std::uintmax_t kLargestProfileBytes = 4u << 20;

std::uintmax_t fileSize(const std::string& path) {
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(path, ignored);
    return size == static_cast<std::uintmax_t>(-1) ? 0 : size;
}

/// One of the two files, as far as it could be read.
struct ProfileReading {
    oo::OPointer<oo::OObject> root;
    bool exists = false;
    /// The file holds something that did not get into `root`.
    bool damaged = false;
    bool isWhole() const { return exists && !damaged; }
};

ProfileReading readProfileArchive(const std::string& ending) {
    ProfileReading reading;
    const std::string path = profilePath(ending);
    reading.exists = files::exists(path);
    if (!reading.exists) return reading;
    if (fileSize(path) > kLargestProfileBytes) {
        reading.damaged = true;
        return reading;
    }

    auto previous =
        oo::OObject::registerLoadingErrorCallback([&](auto, const std::string&) { reading.damaged = true; });
    VFileSystemEngine fileSystem;
    reading.root =
        ending == kXml ? oo::OObject::loadFromXml(&fileSystem, path) : oo::OObject::loadFromBin(&fileSystem, path);
    oo::OObject::registerLoadingErrorCallback(std::move(previous));

    const auto* saved = oo::objectCast<SavePlayerInfo>(reading.root.pointer());
    if (!saved) reading.damaged = true;
    // No save writes a count below 0; the load takes such a count as 0.
    for (const SavedCounter& counter : kSavedCounters) {
        if (saved && SavePlayerInfo::getValue(saved->*counter.masked) < 0) reading.damaged = true;
    }
    return reading;
}

/// Where the profile in use came from.
enum class ProfileSource { File, Copy, WhatWasRead, New };

/// What was read from the profile on disk, and whether it was whole.
struct ProfileFile {
    /// Null when there is no profile to go on with.
    oo::OPointer<SavePlayerInfo> saved;
    bool replayed = false;
    /// "playerInfo.xml" is there but could not be read whole.
    bool damaged = false;
    bool isCopyDamaged = false;
    ProfileSource source = ProfileSource::New;
};

/// The XML file; when it is there but damaged, its binary copy, written at every save beside it; when that is damaged
/// too, what could be read of the XML file. A missing XML file is a new profile, whatever lies beside it.
ProfileFile readProfileFile() {
    ProfileFile file;
    ProfileReading chosen = readProfileArchive(kXml);
    file.damaged = chosen.exists && chosen.damaged;
    file.source = chosen.root ? ProfileSource::File : ProfileSource::New;
    if (file.damaged) {
        ProfileReading copy = readProfileArchive(kBin);
        file.isCopyDamaged = !copy.isWhole();
        if (copy.isWhole()) {
            chosen = std::move(copy);
            file.source = ProfileSource::Copy;
        } else {
            file.source =
                oo::objectCast<SavePlayerInfo>(chosen.root.pointer()) ? ProfileSource::WhatWasRead : ProfileSource::New;
        }
    }

    file.replayed = ObjectFile::passToRecord(chosen.root);
    file.saved = oo::objectCast<SavePlayerInfo>(chosen.root);
    if (!file.saved) file.source = ProfileSource::New;
    return file;
}

/// Keeps both files under a name that no earlier copy has, so that they can still be mended by hand. A file too big to
/// be a profile is moved aside whole rather than copied. Answers the name of the XML file's copy; empty on failure.
std::string keepDamagedFilesAside() {
    std::string mark;
    for (int number = 1;
         mark.empty() || files::exists(profilePath(mark + kXml)) || files::exists(profilePath(mark + kBin)); ++number)
        mark = formatText(".damaged-%d", number);

    for (const char* format : {kXml, kBin}) {
        const std::string path = profilePath(format);
        if (!files::exists(path)) continue;
        if (fileSize(path) > kLargestProfileBytes) {
            std::error_code error;
            std::filesystem::rename(path, profilePath(mark + format), error);
            if (error) return {};
            continue;
        }
        const auto bytes = files::read(path);
        if (!bytes || !files::writeFileAtomically(profilePath(mark + format), *bytes)) return {};
    }
    logLine("The profile is damaged. A copy is kept as %s", profilePath(mark + kXml).c_str());
    return profilePath(mark + kXml);
}

/// One line where the player sees it: which file, where it is kept and what the game goes on with.
void reportDamage(const ProfileFile& file, const std::string& keptAs) {
    const char* goesOn = "a new profile begins";
    if (file.source == ProfileSource::Copy) goesOn = "the profile comes from its copy playerInfo.bin";
    if (file.source == ProfileSource::WhatWasRead)
        goesOn = "its copy playerInfo.bin is damaged too: the game goes on with what it could read";
    if (file.source == ProfileSource::New && file.isCopyDamaged)
        goesOn = "its copy playerInfo.bin is damaged too: a new profile begins";
    const std::string kept = keptAs.empty() ? "could not be kept aside" : "is kept as " + keptAs;
    std::fprintf(stderr, "lanehold: the profile %s is damaged and %s; %s\n", profilePath(kXml).c_str(), kept.c_str(),
                 goesOn);
    logLine("The profile %s is damaged; %s", profilePath(kXml).c_str(), goesOn);
}

/// Why saving would do harm in this run; null when it would not.
const char* protectProfileFile(const ProfileFile& file, const PlayerInfo& profile) {
    if (file.replayed) return "it comes from a recording";
    if (profile.trapRecords.empty() || profile.monsterDatas.empty())
        return "the trap list, the monster index or the experience table is missing";
    if (file.damaged) {
        const std::string keptAs = keepDamagedFilesAside();
        reportDamage(file, keptAs);
        if (keptAs.empty()) return "its damaged file could not be copied aside";
    }
    return nullptr;
}

}  // namespace

void PlayerInfo::loadData() {
    std::printf("********************\nsave path : %splayerInfo.xml \n******************************\n",
                files::writablePath().c_str());

    const ProfileFile file = readProfileFile();
    if (file.saved) {
        takeSaved(*file.saved);
    } else {
        loadDefualtData();
    }
    loaded_ = true;

    const char* reasonNotToSave = protectProfileFile(file, *this);
    if (reasonNotToSave) logLine("The profile will not be saved: %s", reasonNotToSave);
    maySave_ = !reasonNotToSave;
    // The damaged file is aside: the profile that replaces it is written at once, so that it is the one found next.
    if (file.damaged && !file.replayed) saveData();
}

void PlayerInfo::loadDefualtData() {
    *this = PlayerInfo();
    openChapter(1, LD_Easy);
    matchRecordsToTables();
}

void PlayerInfo::takeSaved(const SavePlayerInfo& saved) {
    *this = PlayerInfo();
    static_cast<ProfileContent&>(*this) = saved;
    for (const auto& [live, masked] : kSavedCounters)
        (this->*live).setValue(std::max(SavePlayerInfo::getValue(saved.*masked), 0));

    if (!battleLevel) battleLevel = oo::makeObject<BattleLevel>();
    keepToTheCampaign();
    // Without its first stage nothing at all could be played.
    if (!findStage(1, 1)) openChapter(1, LD_Normal);
    matchRecordsToTables();
}

/// No play leads to a stage that the campaign lacks or to more stars than a stage gives: such entries are left out or
/// brought into range, and noted. Without the campaign's tables there is nothing to hold them against.
void PlayerInfo::keepToTheCampaign() {
    constexpr int kMostStars = 3;
    const ConfigManager& config = *ConfigManager::shared();
    if (config.getSmallLevelNum(1) == 0) return;
    const auto lacks = [&](int big, int small, int difficulty) {
        return !config.isCorrectLevelNum(big, small, difficulty);
    };

    std::erase_if(starCollectionDatas, [&](const oo::OPointer<StarCollectionData>& result) {
        if (!result) return false;
        if (lacks(result->bigLevel, result->smallLevel, result->levelDifficulty)) {
            logLine("The profile holds a result of stage %d-%d at difficulty %d, which the campaign lacks: left out",
                    result->bigLevel, result->smallLevel, result->levelDifficulty);
            return true;
        }
        if (const int stars = std::clamp(result->starNum, 0, kMostStars); stars != result->starNum) {
            logLine("The profile gives stage %d-%d %d stars: taken as %d", result->bigLevel, result->smallLevel,
                    result->starNum, stars);
            result->starNum = stars;
        }
        return false;
    });

    std::erase_if(playerGameProgress, [&](const oo::OPointer<PlayerGameProgress>& chapter) {
        if (!chapter) return false;
        std::erase_if(chapter->playerLevelProgress, [&](const oo::OPointer<PlayerLevelProgress>& stage) {
            if (!stage) return false;
            if (lacks(chapter->bigLevel, stage->smallLevel, LD_Easy)) {
                logLine("The profile opens stage %d-%d, which the campaign lacks: left out", chapter->bigLevel,
                        stage->smallLevel);
                return true;
            }
            stage->openDif = std::clamp(stage->openDif, static_cast<int>(LD_Easy), static_cast<int>(LD_Hard));
            return false;
        });
        return chapter->playerLevelProgress.empty() && lacks(chapter->bigLevel, 1, LD_Easy);
    });

    if (lacks(battleLevel->bigLevel, battleLevel->smallLevel, battleLevel->levelDifficulty)) {
        logLine("The profile's current stage %d-%d at difficulty %d is not in the campaign: the first stage is taken",
                battleLevel->bigLevel, battleLevel->smallLevel, battleLevel->levelDifficulty);
        battleLevel->set(1, 1, LD_Easy);
    }
}

/// Leaves one record for each line of the tables, in the tables' order.
void PlayerInfo::matchRecordsToTables() {
    const ConfigManager& config = *ConfigManager::shared();

    TrapRecord::Array traps = std::exchange(trapRecords, {});
    for (int index = 0; index < config.getTrapNum(); ++index)
        trapRecords.emplace_back(findOrAddRecord(traps, &TrapRecord::trapUpgradeID, config.getTrapUpgradeID(index)));

    MonsterTypeExpData::Array monsters = std::exchange(monsterDatas, {});
    for (int index = 0; index < config.getMonsterTypeNum(); ++index) {
        const MonsterIndexConfig* type = config.getMonsterIndexConfig(index);
        if (type && config.getMonsterExpConfig(type->typeName))
            monsterDatas.emplace_back(findOrAddRecord(monsters, &MonsterTypeExpData::name, type->typeName));
    }
}

void PlayerInfo::saveData() {
    if (!maySave_) return;

    SavePlayerInfo saved;
    fillSaved(saved);
    if (saveFilter) saveFilter(saved);
    VFileSystemEngine fileSystem;
    bool whole = true;
    for (const auto& [ending, type] : {std::pair{kXml, oo::FT_Xml}, {kBin, oo::FT_Bin}}) {
        const std::string path = profilePath(ending);
        if (saved.saveToFile(&fileSystem, path, type)) continue;
        const std::string reason = std::strerror(errno);
        logLine("The profile could not be saved to %s: %s", path.c_str(), reason.c_str());
        // Said once where the player sees it, for the log may lie on the very disk that is full.
        if (whole && !saveFailing_)
            std::fprintf(stderr,
                         "lanehold: the profile could not be saved to %s: %s; the game goes on and saves it "
                         "whole at the next chance\n",
                         path.c_str(), reason.c_str());
        whole = false;
    }
    saveFailing_ = !whole;
}

void PlayerInfo::setSaveFilter(SaveFilter filter) {
    saveFilter = filter;
}

void PlayerInfo::fillSaved(SavePlayerInfo& saved) const {
    static_cast<ProfileContent&>(saved) = *this;
    for (const auto& [live, masked] : kSavedCounters)
        saved.*masked = SavePlayerInfo::getValue((this->*live).getValue());
}

}  // namespace lanehold
